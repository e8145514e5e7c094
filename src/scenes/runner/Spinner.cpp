/*
 * Scales the turn by the frame time: 180 degrees per second is 3 degrees a frame at 60 frames per
 * second.
 */
#include "scenes/runner/Spinner.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Spinner::Update() {
    transform().rotate(platform::Vec3(0.0f, degreesPerSecond * platform::Time::deltaTime(), 0.0f));
}
