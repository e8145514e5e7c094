/*
 * Keeps the game clock in the engine's Time instance; the static readers give 0 when no engine
 * exists.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

float Time::deltaTime() { return Engine::exists() ? Engine::current().time().delta : 0.0f; }

float Time::time() { return static_cast<float>(timeAsDouble()); }

double Time::timeAsDouble() { return Engine::exists() ? Engine::current().time().now : 0.0; }

long Time::frameCount() { return Engine::exists() ? Engine::current().time().frames : 0; }

void Time::advance(float dt) {
    // A dt of 0.5 counts as 1/3 and a negative one as 0, so game time does not run backwards.
    delta = std::clamp(dt, 0.0f, kMaxDeltaTime);
    now += delta;
    ++frames;
}

} // namespace platform
