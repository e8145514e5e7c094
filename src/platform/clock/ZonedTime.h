#pragma once

#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSpan.h"

#include <compare>

namespace platform {

// A local date and time together with its offset from UTC, so it names one instant: the
// same instant reads differently in another time zone or after a daylight-saving change,
// but differences and comparisons are taken between instants.
class ZonedTime {
public:
    // 1970-01-01T00:00 UTC.
    constexpr ZonedTime() = default;
    // The local reading `local` of a zone `utcOffset` ahead of UTC (negative: behind).
    constexpr ZonedTime(DateTime local, TimeSpan utcOffset) : local_(local), offset_(utcOffset) {}
    // The instant `utc` read in a zone `utcOffset` ahead of UTC.
    static ZonedTime fromUtc(DateTime utc, TimeSpan utcOffset) { return {utc + utcOffset, utcOffset}; }

    // The local date and time, as a wall clock of its zone shows it.
    constexpr DateTime local() const { return local_; }
    // How far the local time is ahead of UTC.
    constexpr TimeSpan utcOffset() const { return offset_; }
    // The same instant as UTC date and time.
    DateTime utc() const { return local_ - offset_; }

    // The real time from b to a.
    friend TimeSpan operator-(ZonedTime a, ZonedTime b) { return a.utc() - b.utc(); }
    // The instant a span later, read with the same offset (saturating).
    friend ZonedTime operator+(ZonedTime t, TimeSpan span) { return {t.local_ + span, t.offset_}; }
    // The instant a span earlier, read with the same offset (saturating).
    friend ZonedTime operator-(ZonedTime t, TimeSpan span) { return {t.local_ - span, t.offset_}; }

    // Instants are compared: 10:00+00:00 and 19:00+09:00 are the same moment.
    friend std::weak_ordering operator<=>(ZonedTime a, ZonedTime b) {
        return static_cast<std::weak_ordering>(a.utc() <=> b.utc());
    }
    friend bool operator==(ZonedTime a, ZonedTime b) { return a.utc() == b.utc(); }

private:
    DateTime local_;
    TimeSpan offset_;
};

} // namespace platform
