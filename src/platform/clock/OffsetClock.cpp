/*
 * Makes a shifted system clock current; the reference is taken before ownership moves away.
 */
#include "platform/clock/OffsetClock.h"

namespace platform {

OffsetClock& OffsetClock::install(TimeSpan offset) {
    auto clock = std::make_unique<OffsetClock>(offset);
    OffsetClock& installed = *clock;
    Clock::install(std::move(clock));
    return installed;
}

} // namespace platform
