#pragma once
// Keeps the runner's pet in view: the camera holds its place behind the running pet, and once
// the crash throws the pet down the track it follows at the same distance, never closer to
// the start than its place.

#include "platform/core/Component.h"

namespace platform {
class Transform;
}

class RunCamera : public platform::Component {
public:
    /// The pet's transform.
    platform::Transform* pet = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    float restZ_ = 0.0f;
    // How far the camera stands behind the pet along the track.
    float behind_ = 0.0f;
};
