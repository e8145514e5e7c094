#include "platform/clock/TimeZone.h"

#include <ctime>

namespace platform {

namespace {

TimeSpan systemOffsetAt(DateTime utc) {
    // localtime_r need not read TZ itself; the zone is loaded once per process.
    static const bool loaded = (tzset(), true);
    (void)loaded;
    std::int64_t micros = utc.microsecondsSinceEpoch();
    std::int64_t seconds = micros / TimeSpan::kMicrosPerSecond;
    if (micros % TimeSpan::kMicrosPerSecond < 0) --seconds;
    const auto when = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Out of the C library's range: no better guess than UTC.
    if (localtime_r(&when, &local) == nullptr) return {};
    return TimeSpan::fromMicroseconds(static_cast<std::int64_t>(local.tm_gmtoff) *
                                      TimeSpan::kMicrosPerSecond);
}

} // namespace

TimeZone TimeZone::system() { return TimeZone(std::nullopt); }

TimeZone TimeZone::fixed(TimeSpan utcOffset) { return TimeZone(utcOffset); }

TimeSpan TimeZone::offsetAt(DateTime utc) const { return fixed_ ? *fixed_ : systemOffsetAt(utc); }

ZonedTime TimeZone::fromLocal(DateTime local) const {
    if (fixed_) return {local, *fixed_};
    // The offsets in force a day before and a day after; zones change them far less often.
    const TimeSpan day = TimeSpan::fromHours(24);
    const TimeSpan before = offsetAt(local - day);
    const TimeSpan after = offsetAt(local + day);
    for (TimeSpan offset : {before, after}) {
        const ZonedTime candidate{local, offset};
        if (offsetAt(candidate.utc()) == offset) return candidate;
    }
    return {local, before};
}

} // namespace platform
