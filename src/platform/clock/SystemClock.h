#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// The machine's wall clock in the local time zone, with the fraction of the second.
class SystemClock : public Clock {
public:
    SystemClock();

    // The local wall-clock time now.
    DateTime now() const override;
};

} // namespace platform
