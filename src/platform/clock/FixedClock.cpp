/*
 * Makes a stopped clock current; the returned reference stays valid until another is installed.
 */
#include "platform/clock/FixedClock.h"

namespace platform {

FixedClock& FixedClock::install(DateTime moment) {
    auto clock = std::make_unique<FixedClock>(moment);
    FixedClock& installed = *clock;
    Clock::install(std::move(clock));
    return installed;
}

} // namespace platform
