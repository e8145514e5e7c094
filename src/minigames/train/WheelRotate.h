#pragma once
// Spins its object about its own vertical axis: the train's wheels.

#include "platform/core/Component.h"

class WheelRotate : public platform::Component {
public:
    /// Degrees per second.
    static constexpr float kSpin = 15.0f;

    void Update() override;
};
