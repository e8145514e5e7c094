#pragma once
// Turns its object about the vertical axis at a steady rate: the runner's coins.

#include "platform/core/Component.h"

class Spinner : public platform::Component {
public:
    /// Degrees per second.
    float degreesPerSecond = 180.0f;

    void Update() override;
};
