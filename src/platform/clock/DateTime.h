#pragma once

#include "platform/clock/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// A local civil date and time with microseconds; it carries no time zone.
// Stored as microseconds since 1970-01-01T00:00 of the same civil calendar.
class DateTime {
public:
    // 1970-01-01T00:00:00.
    constexpr DateTime() = default;

    // The given civil moment; throws std::invalid_argument when a field is out of range
    // (year 1..9999, a real calendar day, hour 0..23, minute and second 0..59, microsecond 0..999999).
    static DateTime fromCivil(int year, int month, int day, int hour, int minute, int second,
                              int microsecond = 0);
    // The given civil moment, or nothing when a field is out of range.
    static std::optional<DateTime> tryFromCivil(int year, int month, int day, int hour, int minute,
                                                int second, int microsecond = 0);
    // The moment a number of microseconds after 1970-01-01T00:00.
    static constexpr DateTime fromMicrosecondsSinceEpoch(std::int64_t micros) { return DateTime(micros); }

    // Microseconds since 1970-01-01T00:00.
    constexpr std::int64_t microsecondsSinceEpoch() const { return micros_; }

    // Calendar year.
    int year() const;
    // Month 1..12.
    int month() const;
    // Day of the month 1..31.
    int day() const;
    // Hour 0..23.
    int hour() const;
    // Minute 0..59.
    int minute() const;
    // Second 0..59.
    int second() const;
    // Microsecond of the second 0..999999.
    int microsecond() const;
    // Midnight at the start of the same day.
    DateTime date() const;

    // The span from b to a.
    friend TimeSpan operator-(DateTime a, DateTime b);
    // The moment a span later (saturating).
    friend DateTime operator+(DateTime t, TimeSpan span);
    // The moment a span earlier (saturating).
    friend DateTime operator-(DateTime t, TimeSpan span);
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr bool operator==(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(std::int64_t micros) : micros_(micros) {}

    std::int64_t micros_ = 0;
};

} // namespace platform
