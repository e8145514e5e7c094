#pragma once
// Tips the flappy pet's model nose-up while it rises and nose-down while it sinks, easing
// between the two; still once the run has ended.

#include "platform/core/Component.h"

class FlappyCharacter;

class FlapTilt : public platform::Component {
public:
    FlappyCharacter* pet = nullptr;
    float riseAngle = 18.0f;
    float sinkAngle = -22.0f;
    /// Degrees per second.
    float turnSpeed = 160.0f;

    void Update() override;

private:
    float angle_ = 0.0f;
};
