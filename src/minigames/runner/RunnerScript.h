#pragma once
// The runner game's player: the pet runs in place while the floor comes at it; a sideways drag
// moves it across the floor, coins score, and an obstacle throws it up and ends the run a
// second later.

#include "minigames/frame/MiniGameScript.h"

namespace platform {
class Collider;
} // namespace platform

class RunnerScript : public MiniGameScript {
public:
    // --- tuning, fixed at construction --------------------------------------------------
    /// World units per unit of the "Mouse X" axis per second.
    float steerSpeed = 15.0f;
    /// The pet's x stays within ±this.
    float xLimit = 4.0f;
    /// "Mouse X" units per frame that a held arrow key stands for: 0.6 × 15 = 9 world units a second.
    static constexpr float kKeyDragPerFrame = 0.6f;
    /// The crash push, applied over one physics step.
    platform::Vec3 crashForce{0.0f, 135.0f, 135.0f};

    /// Coins collected in the run (class-wide: the floor and the frame read it).
    static inline int score = 0;
    static inline bool gameStart = false;
    /// Set one second after the crash.
    static inline bool isDead = false;

    RunnerScript();
    RunnerScript(const RunnerScript& other) = default;

    [[nodiscard]] int runScore() const override { return score; }

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    /// The crash: the pet becomes a falling body, is pushed up and forward, and stops running.
    void StartEndGame();
    /// The end routine: the end panel one second after the crash.
    void endGame();

protected:
    void onRunStart() override;
    void resetClassWide() override;

private:
    void collect(platform::GameObject& coin);
};
