/*
 * Checks the arithmetic that ties a local reading, its offset and the UTC instant together: UTC
 * equals local time minus offset. `ZonedTime` values are compared by instant, while `TimeZone`
 * supplies the offset, either one fixed value or the system rules, which depend on the date. The
 * conversion runs both ways, from UTC with `at` and from a local reading with `fromLocal`, and the
 * second needs a rule for hours that a clock change skips or repeats. Tests of the system zone set
 * the Berlin rules first, so they don't depend on the host.
 */
#include "platform/clock/TimeZone.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using platform::DateTime;
using platform::TimeSpan;
using platform::TimeZone;
using platform::ZonedTime;

namespace {

DateTime at(int year, int month, int day, int hour, int minute) {
    return DateTime::fromCivil(year, month, day, hour, minute, 0);
}

TimeSpan hoursSpan(double h) { return TimeSpan::fromHours(h); }

} // namespace

TEST(ZonedTimeTest, ComparesInstantsNotReadings) {
    // In UTC the three are 10:00, 10:00 and 11:00 on 10 June. The last has the later date on its
    // face, yet it is just one hour ahead.
    const ZonedTime london{at(2026, 6, 10, 10, 0), hoursSpan(0)};
    const ZonedTime tokyo{at(2026, 6, 10, 19, 0), hoursSpan(9)};
    const ZonedTime samoa{at(2026, 6, 11, 1, 0), hoursSpan(14)};
    EXPECT_EQ(london, tokyo);
    EXPECT_FALSE(tokyo > london);
    EXPECT_LT(london, samoa);
    EXPECT_EQ(samoa - london, hoursSpan(1));
    EXPECT_EQ(london - samoa, hoursSpan(-1));
    // One microsecond is enough to break the tie, so comparison isn't cut to seconds.
    EXPECT_GT(tokyo + TimeSpan::fromMicroseconds(1), london);
    // Adding a span moves the instant and keeps the offset: 19:00 becomes 21:00, still at +09:00.
    EXPECT_EQ((tokyo + hoursSpan(2)).local(), at(2026, 6, 10, 21, 0));
    EXPECT_EQ((tokyo + hoursSpan(2)).utcOffset(), hoursSpan(9));
    EXPECT_EQ(ZonedTime::fromUtc(at(2026, 6, 10, 10, 0), hoursSpan(-5)).local(), at(2026, 6, 10, 5, 0));
}

TEST(TimeZoneTest, FixedZoneHasOneOffset) {
    const TimeZone zone = TimeZone::fixed(hoursSpan(-3.5));
    // `offsetAt` and `at` take UTC, whereas `fromLocal` takes a local reading. 01:00 UTC minus
    // 3:30 is 21:30 on the day before, and the last check goes back the same way.
    EXPECT_EQ(zone.offsetAt(at(2026, 3, 29, 1, 0)), hoursSpan(-3.5));
    EXPECT_EQ(zone.at(at(2026, 3, 29, 1, 0)).local(), at(2026, 3, 28, 21, 30));
    EXPECT_EQ(zone.fromLocal(at(2026, 3, 28, 21, 30)).utc(), at(2026, 3, 29, 1, 0));
}

TEST(TimeZoneTest, SystemZoneFollowsTheDaylightSavingRules) {
    testsupport::ScopedTimeZone berlin(testsupport::kBerlinRules);
    const TimeZone zone = TimeZone::system();
    struct Case {
        DateTime utc;
        TimeSpan offset;
    };
    // The changes fall at 01:00 UTC on 29 March and 25 October 2026.
    const Case cases[] = {
        {at(2026, 1, 15, 12, 0), hoursSpan(1)},  {at(2026, 3, 29, 0, 59), hoursSpan(1)},
        {at(2026, 3, 29, 1, 0), hoursSpan(2)},   {at(2026, 7, 1, 12, 0), hoursSpan(2)},
        {at(2026, 10, 25, 0, 59), hoursSpan(2)}, {at(2026, 10, 25, 1, 0), hoursSpan(1)},
    };
    // The rows one minute before and exactly at each change pin the boundary: the new offset
    // already holds at 01:00 UTC.
    for (const Case& c : cases) {
        EXPECT_EQ(zone.offsetAt(c.utc), c.offset) << c.utc.month() << "/" << c.utc.day();
        EXPECT_EQ(zone.at(c.utc).utc(), c.utc);
    }
}

TEST(TimeZoneTest, LocalReadingsAroundAChangeNameOneInstant) {
    testsupport::ScopedTimeZone berlin(testsupport::kBerlinRules);
    const TimeZone zone = TimeZone::system();
    struct Case {
        DateTime local;
        DateTime utc;
        TimeSpan offset;
    };
    // UTC is the reading minus the offset. In spring 01:59 at +01:00 is 00:59 UTC and 03:00 at
    // +02:00 is 01:00 UTC, so one minute of real time separates them.
    const Case cases[] = {
        {at(2026, 3, 29, 1, 59), at(2026, 3, 29, 0, 59), hoursSpan(1)},
        // Skipped in spring: read with winter time, it stands for 03:30 summer time.
        {at(2026, 3, 29, 2, 30), at(2026, 3, 29, 1, 30), hoursSpan(1)},
        {at(2026, 3, 29, 3, 0), at(2026, 3, 29, 1, 0), hoursSpan(2)},
        // Twice in autumn: the first, in summer time.
        {at(2026, 10, 25, 2, 30), at(2026, 10, 25, 0, 30), hoursSpan(2)},
        {at(2026, 10, 25, 3, 0), at(2026, 10, 25, 2, 0), hoursSpan(1)},
        {at(2026, 10, 25, 1, 59), at(2026, 10, 24, 23, 59), hoursSpan(2)},
    };
    for (const Case& c : cases) {
        const ZonedTime reading = zone.fromLocal(c.local);
        // The reading is kept as given, even the skipped 02:30. It isn't moved to 03:30; the
        // offset alone makes it name a real instant.
        EXPECT_EQ(reading.local(), c.local);
        EXPECT_EQ(reading.utc(), c.utc) << c.local.month() << "/" << c.local.day() << " " << c.local.hour();
        EXPECT_EQ(reading.utcOffset(), c.offset);
    }
}
