#pragma once

#include "platform/clock/TimeZone.h"
#include "platform/clock/ZonedTime.h"

#include <memory>

namespace platform {

// A source of the time: the instant now and the zone that gives its local reading. One clock
// is current for the whole process; the game reads it through localNow(), tests install a
// fixed or offset clock and a time zone. Installing and reading happen on the main thread.
class Clock {
public:
    virtual ~Clock() = default;

    // The instant now, as UTC date and time.
    virtual DateTime utcNow() const = 0;
    // The zone this clock reads local time in.
    virtual TimeZone zone() const = 0;
    // The local date and time now, with its UTC offset.
    ZonedTime now() const { return zone().at(utcNow()); }

    // The current clock (the system clock until another is installed). The reference
    // stays valid until the next install() or useSystemClock().
    static const Clock& current();
    // The local date and time now, with its UTC offset, by the current clock.
    static ZonedTime localNow();
    // Makes the given clock current; an empty pointer restores the system clock.
    static void install(std::unique_ptr<Clock> clock);
    // Makes the system wall clock current again.
    static void useSystemClock();
    // Makes the current clock read `span` later from now on (negative goes back); a later
    // install() drops the shift with the clock.
    static void moveForward(TimeSpan span);
};

} // namespace platform
