#pragma once
// One floor segment of the runner: it brings six obstacles and six coins, moves toward the pet
// while the run lasts, hands over to a successor 145 ahead once it reaches z = 0, and goes
// once it is 145 behind.

#include "platform/core/Component.h"

class RunFloorScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Templates: the next segment, an obstacle, a coin.
    platform::GameObject* RunFloor = nullptr;
    platform::GameObject* Obstacle = nullptr;
    platform::GameObject* Coin = nullptr;

    /// This segment has made its successor.
    bool isRunFloorInit = false;

    /// How fast every segment moves toward -z (class-wide).
    static inline float speed = 15.0f;
    static constexpr float kStartSpeed = 15.0f;
    /// Each new segment makes the floor this much faster.
    static constexpr float kSpeedStep = 0.05f;
    /// The length of a segment: where the successor goes and how far back a segment lives.
    static constexpr float kLength = 145.0f;
    static constexpr int kObstacles = 6;
    static constexpr int kCoins = 6;
    /// Height of the obstacles and coins above the segment.
    static constexpr float kItemHeight = 0.5f;
    /// Coins are this far apart along the segment.
    static constexpr float kCoinSpacing = 20.0f;

    RunFloorScript() = default;
    /// A copy has made no successor and placed nothing yet.
    RunFloorScript(const RunFloorScript& other);

    void OnEnable() override;
    void Update() override;

private:
    bool placed_ = false;
};
