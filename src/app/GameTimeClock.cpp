#include "app/GameTimeClock.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <memory>

void GameTimeClock::install(platform::ZonedTime start) {
    const long frame = platform::Engine::exists() ? platform::Time::frameCount() : 0;
    platform::Clock::install(std::make_unique<GameTimeClock>(start, frame));
}

platform::DateTime GameTimeClock::utcNow() const {
    const long frame = platform::Engine::exists() ? platform::Time::frameCount() : startFrame_;
    // Whole microseconds from the frame count, so that no sum of floats can drift apart.
    const std::int64_t micros = static_cast<std::int64_t>(frame - startFrame_) * 1'000'000 / 60;
    return start_.utc() + platform::TimeSpan::fromMicroseconds(micros);
}
