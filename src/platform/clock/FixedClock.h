#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// A clock that stands still until it is set or advanced; for tests and scripted runs.
class FixedClock : public Clock {
public:
    // A clock that reads the given moment.
    explicit FixedClock(DateTime moment) : moment_(moment) {}

    // Installs a new fixed clock reading the given moment as the current clock and returns it.
    static FixedClock& install(DateTime moment);

    // The moment the clock was last set to.
    DateTime now() const override { return moment_; }
    // Makes the clock read the given moment.
    void set(DateTime moment) { moment_ = moment; }
    // Moves the clock by a span (negative goes back).
    void advance(TimeSpan span) { moment_ += span; }

private:
    DateTime moment_;
};

} // namespace platform
