/*
 * Follows the pet along z only, leaving the camera's height and sideways place alone.
 */
#include "scenes/runner/RunCamera.h"

#include "platform/core/Transform.h"

#include <algorithm>

void RunCamera::Start() {
    restZ_ = transform().position().z;
    if (pet) behind_ = pet->position().z - restZ_;
}

void RunCamera::LateUpdate() {
    if (!pet) return;
    platform::Vec3 at = transform().position();
    // With the camera resting at -4 and the pet starting at 8, a pet at 30 puts the camera at 18.
    at.z = std::max(restZ_, pet->position().z - behind_);
    transform().setPosition(at);
}
