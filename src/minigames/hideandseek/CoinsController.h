#pragma once
// The coins of the floor (its children): scattered at the start, and every 2 s each coin
// that was taken comes back at a new random place.

#include "platform/core/Component.h"

class CoinsController : public platform::Component {
public:
    /// Where coins may lie.
    static constexpr float kMinX = -10.0f;
    static constexpr float kMaxX = 10.0f;
    static constexpr float kMinZ = -18.0f;
    static constexpr float kMaxZ = 8.0f;
    /// Seconds between two returns of the taken coins.
    static constexpr float kReturnDelay = 2.0f;

    void Start() override;

private:
    void scatter(platform::GameObject& coin);
    platform::Routine bringBack();
};
