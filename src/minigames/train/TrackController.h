#pragma once
// The endless track: from the first tap, every 1.5 s a new piece turned within 45 degrees of
// the last one, with two obstacles and two coins on random sides. Pieces are its children,
// oldest first; their end points make the train's and the camera rig's waypoint lists.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <vector>

class TrackController : public platform::Component {
public:
    /// Seconds between two pieces.
    static constexpr float kBuildInterval = 1.5f;
    /// Speed added with every piece.
    static constexpr float kSpeedStep = 0.02f;
    /// The widest turn between two pieces, in degrees.
    static constexpr float kMaxTurn = 45.0f;

    // --- scene data: templates ------------------------------------------------------------
    /// A piece: child 0 marks its end, child 1 is the body that carries obstacles and coins.
    const platform::GameObject* Track = nullptr;
    /// Carries a volume tagged "Obstacle".
    const platform::GameObject* Obstacle = nullptr;
    /// Carries a volume tagged "Score".
    const platform::GameObject* Coin = nullptr;

    float lastAngle = 0.0f;
    platform::Vec3 lastEndPosition{16.0f, 0.0f, 0.0f};
    /// The build chain has started.
    bool isInit = false;
    /// The train's waypoints.
    std::vector<platform::Vec3> Destination;
    /// The camera rig's waypoints.
    std::vector<platform::Vec3> CameraDestination;

    void Awake() override;
    void Update() override;

    /// One piece, then (while the run goes on) the next one 1.5 s later.
    platform::Routine spawnTrack();
    /// Removes the `count` oldest pieces with what they carry.
    void removeOldestPieces(int count);

private:
    void buildPiece();
    void dress(platform::GameObject& body);
};
