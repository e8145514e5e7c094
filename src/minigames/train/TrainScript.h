#pragma once
// The train game's player: the train rides from piece end to piece end of the endless track,
// each tap flips it to the other side of the rails, and an obstacle ends the run in a burst.
// Child 0 is the train model with the pet.

#include "minigames/frame/MiniGameScript.h"

class TrackController;

class TrainScript : public MiniGameScript {
public:
    /// Where the train and the camera rig head first: the start of the first piece.
    static constexpr platform::Vec3 kFirstWaypoint{16.0f, 0.0f, 0.0f};
    /// The speed of a fresh process, in units per second.
    static constexpr float kStartSpeed = 13.0f;
    /// Pieces the burst throws.
    static constexpr int kBurstPieces = 10;
    /// How much of the remaining turn toward the next waypoint the train makes each frame.
    static constexpr float kTurnFactor = 0.68f;

    // --- class-wide ------------------------------------------------------------------
    static inline bool isDead = false;
    static inline bool isStartGame = false;
    /// The train's target in TrackController::Destination.
    static inline int destinationIndex = 0;
    /// The speed of the train and the rig; it grows with every piece and across runs.
    static inline float speed = kStartSpeed;

    // --- scene data ------------------------------------------------------------------
    /// The track builder (named like its class, as the scene object is).
    ::TrackController* TrackController = nullptr;

    /// Which side the next flip goes to.
    bool positionUp = false;

    TrainScript();

    void Update() override;

    /// The crash: the model hidden, the burst at its place, then the end routine.
    void StartEndGame();
    /// Waits 1 s, then the end sequence.
    void endGame();
    /// Clears the class-wide run state and shows the model again.
    void reset();

protected:
    void resetClassWide() override { reset(); }

private:
    void flip();
    void ride();
};
