/*
 * Turns the system clock's time since its epoch into a DateTime in whole microseconds.
 */
#include "platform/clock/SystemClock.h"

#include <chrono>

namespace platform {

DateTime SystemClock::utcNow() const {
    using namespace std::chrono;
    return DateTime::fromMicrosecondsSinceEpoch(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace platform
