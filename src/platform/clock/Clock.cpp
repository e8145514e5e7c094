#include "platform/clock/Clock.h"

#include "platform/clock/SystemClock.h"

namespace platform {

namespace {

std::unique_ptr<Clock>& currentSlot() {
    static std::unique_ptr<Clock> slot = std::make_unique<SystemClock>();
    return slot;
}

} // namespace

const Clock& Clock::current() { return *currentSlot(); }

DateTime Clock::localNow() { return currentSlot()->now(); }

void Clock::install(std::unique_ptr<Clock> clock) {
    if (!clock) clock = std::make_unique<SystemClock>();
    currentSlot() = std::move(clock);
}

void Clock::useSystemClock() { install(nullptr); }

} // namespace platform
