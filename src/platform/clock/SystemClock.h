#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// The machine's wall clock, read in the process's time zone, with the fraction of the second.
class SystemClock : public Clock {
public:
    // The system's instant now.
    DateTime utcNow() const override;
    // The process's zone.
    TimeZone zone() const override { return TimeZone::system(); }
};

} // namespace platform
