#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A signed length of time with microsecond resolution.
class TimeSpan {
public:
    // The empty span.
    constexpr TimeSpan() = default;

    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;

    // A span of a whole number of microseconds.
    static constexpr TimeSpan fromMicroseconds(std::int64_t microseconds) { return TimeSpan(microseconds); }
    // A span of seconds, rounded to the nearest microsecond (saturates; NaN gives zero).
    static TimeSpan fromSeconds(double seconds);
    // A span of minutes, rounded to the nearest microsecond.
    static TimeSpan fromMinutes(double minutes);
    // A span of hours, rounded to the nearest microsecond.
    static TimeSpan fromHours(double hours);

    // The length in whole microseconds.
    constexpr std::int64_t microseconds() const { return micros_; }
    // The length in seconds, with fraction.
    double totalSeconds() const;
    // The length in minutes, with fraction.
    double totalMinutes() const;
    // The length in hours, with fraction.
    double totalHours() const;

    // Sums and differences saturate at the ends of the range instead of wrapping.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    // Scales the span, rounded to the nearest microsecond.
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    // Divides the span, rounded to the nearest microsecond.
    friend TimeSpan operator/(TimeSpan a, double divisor);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;

private:
    constexpr explicit TimeSpan(std::int64_t micros) : micros_(micros) {}

    std::int64_t micros_ = 0;
};

} // namespace platform
