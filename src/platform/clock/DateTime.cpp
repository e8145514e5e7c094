/*
 * Converts between civil calendar fields and the single count of microseconds that a DateTime
 * holds. Building checks the fields and adds them up from the epoch; reading splits the count
 * again into a day and a time of day, so the getters recompute their field on each call. Sums and
 * differences go through TimeSpan.
 */
#include "platform/clock/DateTime.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using Micros = std::chrono::microseconds;
using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;

// Rounds toward minus infinity, not toward zero, so a moment before 1970 keeps its own day: -1
// microsecond gives day -1, which is 1969-12-31.
days dayPart(std::int64_t micros) { return floor<days>(Micros(micros)); }

std::chrono::year_month_day civilDate(std::int64_t micros) {
    return std::chrono::year_month_day{sys_days(dayPart(micros))};
}

std::chrono::hh_mm_ss<Micros> timeOfDay(std::int64_t micros) {
    // Taking away the floored day leaves zero up to just under 24 hours, even for a negative
    // count: -1 gives 23:59:59.999999.
    return std::chrono::hh_mm_ss<Micros>(Micros(micros) - dayPart(micros));
}

} // namespace

std::optional<DateTime> DateTime::tryFromCivil(int year, int month, int day, int hour, int minute, int second,
                                               int microsecond) {
    // The ranges are checked before the values reach the chrono types, which cannot hold every
    // int.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (microsecond < 0 || microsecond > 999999) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that a month lacks: 2023-02-29 passes the range checks above and fails here.
    if (!ymd.ok()) return std::nullopt;
    const Micros sinceEpoch = sys_days(ymd).time_since_epoch() + std::chrono::hours(hour) +
                              std::chrono::minutes(minute) + std::chrono::seconds(second) +
                              Micros(microsecond);
    return DateTime(sinceEpoch.count());
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second,
                             int microsecond) {
    if (auto value = tryFromCivil(year, month, day, hour, minute, second, microsecond)) return *value;
    throw std::invalid_argument("DateTime: no such civil time " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day) + " " +
                                std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + "." + std::to_string(microsecond));
}

int DateTime::year() const { return static_cast<int>(civilDate(micros_).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(civilDate(micros_).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(civilDate(micros_).day())); }

int DateTime::hour() const { return static_cast<int>(timeOfDay(micros_).hours().count()); }

int DateTime::minute() const { return static_cast<int>(timeOfDay(micros_).minutes().count()); }

int DateTime::second() const { return static_cast<int>(timeOfDay(micros_).seconds().count()); }

int DateTime::microsecond() const { return static_cast<int>(timeOfDay(micros_).subseconds().count()); }

DateTime DateTime::date() const {
    return DateTime(std::chrono::duration_cast<Micros>(dayPart(micros_)).count());
}

// Both counts become spans first, so a difference too large for the integer is left to TimeSpan's
// subtraction, not to raw arithmetic here.
TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan::fromMicroseconds(a.micros_) - TimeSpan::fromMicroseconds(b.micros_);
}

DateTime operator+(DateTime t, TimeSpan span) {
    return DateTime((TimeSpan::fromMicroseconds(t.micros_) + span).microseconds());
}

DateTime operator-(DateTime t, TimeSpan span) {
    return DateTime((TimeSpan::fromMicroseconds(t.micros_) - span).microseconds());
}

} // namespace platform
