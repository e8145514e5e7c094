/*
 * Scales the turn by the frame time, so the spin does not depend on the frame rate.
 */
#include "minigames/train/WheelRotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void WheelRotate::Update() {
    transform().rotate(platform::Vec3(0.0f, kSpin * platform::Time::deltaTime(), 0.0f));
}
