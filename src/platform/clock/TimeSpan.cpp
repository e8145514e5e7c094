/*
 * Keeps lengths of time as int64 microseconds that stop at the ends of the range instead of
 * wrapping. Conversions from units and scaling work in doubles and come back through
 * saturatingMicroseconds(). Sums and differences stay in integers, so they are exact until they
 * saturate.
 */
#include "platform/clock/TimeSpan.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr double kMicrosPerSecondF = TimeSpan::kMicrosPerSecond;
constexpr double kMicrosPerMinute = 60.0 * kMicrosPerSecondF;
constexpr double kMicrosPerHour = 60.0 * kMicrosPerMinute;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Rounds a count of microseconds to int64, saturating at the range ends; NaN gives zero.
std::int64_t saturatingMicroseconds(double micros) {
    if (std::isnan(micros)) return 0;
    const double rounded = std::round(micros);
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (rounded >= 9223372036854775808.0) return kMax;
    // -2^63 itself fits an int64, so only values below it are cut off.
    if (rounded < -9223372036854775808.0) return kMin;
    return static_cast<std::int64_t>(rounded);
}

} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return TimeSpan(saturatingMicroseconds(seconds * kMicrosPerSecondF));
}

TimeSpan TimeSpan::fromMinutes(double minutes) {
    return TimeSpan(saturatingMicroseconds(minutes * kMicrosPerMinute));
}

TimeSpan TimeSpan::fromHours(double hours) {
    return TimeSpan(saturatingMicroseconds(hours * kMicrosPerHour));
}

double TimeSpan::totalSeconds() const { return static_cast<double>(micros_) / kMicrosPerSecondF; }

double TimeSpan::totalMinutes() const { return static_cast<double>(micros_) / kMicrosPerMinute; }

double TimeSpan::totalHours() const { return static_cast<double>(micros_) / kMicrosPerHour; }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // Only operands of the same sign overflow, so b's sign names the end: kMax plus 1 gives kMax.
    if (__builtin_add_overflow(a.micros_, b.micros_, &sum)) return TimeSpan(b.micros_ > 0 ? kMax : kMin);
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    // The signs differ here: taking away a negative b can only overflow upwards.
    if (__builtin_sub_overflow(a.micros_, b.micros_, &difference))
        return TimeSpan(b.micros_ < 0 ? kMax : kMin);
    return TimeSpan(difference);
}

// Plain negation of kMin would overflow; the saturating difference gives kMax.
TimeSpan operator-(TimeSpan a) { return TimeSpan() - a; }

TimeSpan operator*(TimeSpan a, double factor) {
    return TimeSpan(saturatingMicroseconds(static_cast<double>(a.micros_) * factor));
}

// A zero divisor gives an infinity, which saturates, or for an empty span NaN, which becomes zero.
TimeSpan operator/(TimeSpan a, double divisor) {
    return TimeSpan(saturatingMicroseconds(static_cast<double>(a.micros_) / divisor));
}

} // namespace platform
