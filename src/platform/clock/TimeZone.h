#pragma once

#include "platform/clock/ZonedTime.h"

#include <optional>

namespace platform {

// The rules that turn an instant into local time: a fixed offset, or the zone the process
// runs in (the TZ variable or the system's setting, daylight-saving changes included).
class TimeZone {
public:
    // The zone of the process, as the C library reads it.
    static TimeZone system();
    // A zone always `utcOffset` ahead of UTC.
    static TimeZone fixed(TimeSpan utcOffset);
    // UTC itself.
    static TimeZone utc() { return fixed({}); }

    // How far local time is ahead of UTC at the given instant.
    TimeSpan offsetAt(DateTime utc) const;
    // The instant read in this zone.
    ZonedTime at(DateTime utc) const { return ZonedTime::fromUtc(utc, offsetAt(utc)); }
    // The instant a local reading of this zone stands for. A reading that happens twice (the
    // hour a clock is set back) is the first; one that never happens (the hour skipped when a
    // clock goes forward) is read with the offset in force before the change.
    ZonedTime fromLocal(DateTime local) const;

private:
    explicit TimeZone(std::optional<TimeSpan> fixedOffset) : fixed_(fixedOffset) {}

    std::optional<TimeSpan> fixed_;
};

} // namespace platform
