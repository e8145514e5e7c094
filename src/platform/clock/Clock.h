#pragma once

#include "platform/clock/DateTime.h"

#include <memory>

namespace platform {

// A source of the local date and time. One clock is current for the whole process;
// the game reads it through localNow(), tests install a fixed or offset clock.
// Installing and reading the current clock happen on the main thread.
class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time now, by this clock.
    virtual DateTime now() const = 0;

    // The current clock (the system clock until another is installed). The reference
    // stays valid until the next install() or useSystemClock().
    static const Clock& current();
    // The local date and time now, by the current clock.
    static DateTime localNow();
    // Makes the given clock current; an empty pointer restores the system clock.
    static void install(std::unique_ptr<Clock> clock);
    // Makes the system wall clock current again.
    static void useSystemClock();
    // Makes the current clock read `span` later from now on (negative goes back); a later
    // install() drops the shift with the clock.
    static void moveForward(TimeSpan span);
};

} // namespace platform
