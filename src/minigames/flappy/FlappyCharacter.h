#pragma once
// The flappy game's pet: each tap lifts it a short step, between taps it sinks; a tube's gap
// scores, a tube or a drop below -10 ends the run, and the pet then falls under physics.

#include "minigames/frame/MiniGameScript.h"

class FlappyCharacter : public MiniGameScript {
public:
    // --- scene data -------------------------------------------------------------------
    /// The camera that follows the pet's height.
    platform::GameObject* Camera = nullptr;

    // --- set by code ----------------------------------------------------------------
    /// A rise is in progress.
    bool isJump = false;
    /// The pet's height when the current rise began.
    float oldY = 0.0f;
    /// Camera follow speed in units per second; faster once the run has ended.
    float campSpeed = 1.0f;

    static inline bool isDead = false;
    static inline bool isStartGame = false;
    /// Vertical speed between flaps (negative: down); every tube makes it a little faster.
    static inline float fallSpeed = -3.0f;

    /// How far one flap lifts the pet, and how fast.
    static constexpr float kFlapHeight = 1.0f;
    static constexpr float kRiseSpeed = 5.0f;
    /// Below this height the run ends.
    static constexpr float kFloor = -10.0f;

    FlappyCharacter() : MiniGameScript(MiniGames::kFlappy, &isStartGame, &isDead) {}

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void onRunStart() override;
    void resetClassWide() override;

private:
    void endOfRun(bool hitTube);
};
