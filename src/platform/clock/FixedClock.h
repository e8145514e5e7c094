#pragma once

#include "platform/clock/Clock.h"

namespace platform {

// A clock that stands still until it is set or advanced, in a zone of its own (UTC unless
// told otherwise); for tests and scripted runs.
class FixedClock : public Clock {
public:
    // A clock that reads the local time `local` of the given zone.
    explicit FixedClock(DateTime local, TimeZone zone = TimeZone::utc())
        : utc_(zone.fromLocal(local).utc()), zone_(zone) {}

    // Installs a new fixed clock reading the given local time as the current clock and returns it.
    static FixedClock& install(DateTime local, TimeZone zone = TimeZone::utc());

    DateTime utcNow() const override { return utc_; }
    TimeZone zone() const override { return zone_; }
    // Makes the clock read the given local time of its zone.
    void set(DateTime local) { utc_ = zone_.fromLocal(local).utc(); }
    // Makes the clock stand at the given instant.
    void set(ZonedTime moment) { utc_ = moment.utc(); }
    // Moves the clock by a span of real time (negative goes back).
    void advance(TimeSpan span) { utc_ += span; }
    // Moves the clock to another zone: the same instant, another local reading.
    void setZone(TimeZone zone) { zone_ = zone; }

private:
    DateTime utc_;
    TimeZone zone_;
};

} // namespace platform
