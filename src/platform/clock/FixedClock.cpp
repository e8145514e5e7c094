/*
 * Makes a stopped clock current and returns a reference that lasts until the next install.
 */
#include "platform/clock/FixedClock.h"

namespace platform {

FixedClock& FixedClock::install(DateTime local, TimeZone zone) {
    auto clock = std::make_unique<FixedClock>(local, zone);
    FixedClock& installed = *clock;
    Clock::install(std::move(clock));
    return installed;
}

} // namespace platform
