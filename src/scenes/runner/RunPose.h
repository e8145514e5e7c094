#pragma once
// Lets the runner's pet stand idle behind the tutorial and break into a run at the first tap.

#include "platform/core/Component.h"

class RunPose : public platform::Component {
public:
    void Update() override;

private:
    bool running_ = false;
};
