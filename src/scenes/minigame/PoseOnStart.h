#pragma once
// Lets a mini-game pet stand idle behind the tutorial and strike its game pose once, on the
// frame the run starts.

#include "platform/core/Component.h"

#include <string>

class PoseOnStart : public platform::Component {
public:
    /// The game's class-wide started flag.
    const bool* started = nullptr;
    /// The state the animator on this object plays then.
    std::string state;

    PoseOnStart(const bool* startedFlag, std::string stateName)
        : started(startedFlag), state(std::move(stateName)) {}
    /// A copy waits for its own start.
    PoseOnStart(const PoseOnStart& other) : Component(other), started(other.started), state(other.state) {}

    void Update() override;

private:
    bool posed_ = false;
};
