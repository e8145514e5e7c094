#pragma once
// One cloud: it drifts along its own forward direction and goes once it is far from its parent.

#include "platform/core/Component.h"

class CloudScript : public platform::Component {
public:
    /// Distance from the parent beyond which the cloud is removed.
    float maxDistance = 200.0f;
    static constexpr float kSpeed = 15.0f;

    void Update() override;
};
