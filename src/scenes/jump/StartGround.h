#pragma once
// The grass the jump game starts on is a launch pad: once the pet has taken off from it, it stops
// carrying the pet and sinks away. Bouncing on it forever would score without climbing, and a
// fall back to it could never end the run.

#include "platform/core/Component.h"

class StartGround : public platform::Component {
public:
    /// Units per second the pad sinks once it is left behind.
    float sinkSpeed = 12.0f;
    /// How far it sinks before it goes.
    float sinkDepth = 60.0f;

    void Update() override;

private:
    bool left_ = false;
    float sunk_ = 0.0f;
};
