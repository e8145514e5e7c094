#pragma once

#include "platform/clock/SystemClock.h"

namespace platform {

// The system wall clock shifted by a settable span; lets a run pretend hours have passed.
class OffsetClock : public Clock {
public:
    // A clock that runs with the system clock, shifted by the given span.
    explicit OffsetClock(TimeSpan offset = {}) : offset_(offset) {}

    // Installs a new offset clock as the current clock and returns it.
    static OffsetClock& install(TimeSpan offset);

    // The system's instant plus the offset.
    DateTime utcNow() const override { return system_.utcNow() + offset_; }
    // The process's zone.
    TimeZone zone() const override { return system_.zone(); }
    // The span added to the system time.
    TimeSpan offset() const { return offset_; }
    // Replaces the span added to the system time.
    void setOffset(TimeSpan offset) { offset_ = offset; }
    // Adds to the span (negative goes back).
    void advance(TimeSpan span) { offset_ += span; }

private:
    SystemClock system_;
    TimeSpan offset_;
};

} // namespace platform
