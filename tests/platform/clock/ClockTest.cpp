/*
 * Checks the process-wide clock behind `Clock::localNow()` with three kinds of source: a fixed
 * time, the system time and the system time plus an offset. Tests install a clock, keep the
 * returned reference and steer it, then read the time back through the static `Clock` calls, so
 * both routes must agree. Where real time is involved, a reading is bracketed by two direct reads
 * of the system clock instead of being compared with one value. The installed clock is shared
 * state, so the fixture puts the system clock back after each test.
 */
#include "platform/clock/Clock.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/OffsetClock.h"
#include "platform/clock/SystemClock.h"
#include "support/ScopedTimeZone.h"

#include <chrono>
#include <gtest/gtest.h>

using platform::Clock;
using platform::DateTime;
using platform::FixedClock;
using platform::OffsetClock;
using platform::SystemClock;
using platform::TimeSpan;
using platform::TimeZone;
using platform::ZonedTime;
using testsupport::ScopedTimeZone;

namespace {

class ClockTest : public testing::Test {
protected:
    // Runs even when a test ends early, so a clock installed here can't leak into the next test.
    void TearDown() override { Clock::useSystemClock(); }
};

// Reads the standard library clock directly, not through `Clock`, which gives the tests an
// independent measure of the time. The count is in microseconds since the Unix epoch, the unit the
// `DateTime` values are compared in.
std::int64_t utcMicrosNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

TEST_F(ClockTest, FixedClockStandsStillUntilChanged) {
    const DateTime start = DateTime::fromCivil(2026, 12, 23, 5, 27, 41, 250000);
    FixedClock& clock = FixedClock::install(start);
    EXPECT_EQ(Clock::localNow().local(), start);
    EXPECT_EQ(Clock::localNow().local(), start);
    EXPECT_EQ(Clock::localNow().utcOffset(), TimeSpan()) << "UTC unless told otherwise";
    EXPECT_EQ(&Clock::current(), &clock);
    // `advance` adds to the reading and keeps the fraction: 05:27:41.25 plus 22 minutes is
    // 05:49:41.25. A negative span moves back, here across two dates.
    clock.advance(TimeSpan::fromMinutes(22));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 12, 23, 5, 49, 41, 250000));
    clock.advance(TimeSpan::fromHours(-48));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 12, 21, 5, 49, 41, 250000));
    clock.set(start);
    EXPECT_EQ(Clock::localNow().local(), start);
}

TEST_F(ClockTest, MovingForwardShiftsTheCurrentClockWhichStillAnswersToItsHolder) {
    const DateTime start = DateTime::fromCivil(2026, 12, 23, 5, 0, 0);
    FixedClock& clock = FixedClock::install(start);
    // 200 seconds are 3 minutes 20 seconds, so 05:00:00 becomes 05:03:20.
    Clock::moveForward(TimeSpan::fromSeconds(200));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 12, 23, 5, 3, 20));
    Clock::moveForward(TimeSpan::fromHours(24));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 12, 24, 5, 3, 20));
    // The reference from `install` still steers the current clock after both shifts, and its
    // minute adds to them: 05:03:20 becomes 05:04:20 on the 24th.
    clock.advance(TimeSpan::fromMinutes(1));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 12, 24, 5, 4, 20));
    // A new clock starts without the shift.
    FixedClock::install(start);
    EXPECT_EQ(Clock::localNow().local(), start);
}

TEST_F(ClockTest, SystemClockGivesLocalTimeWithFraction) {
    // "XYZ-5" is five hours ahead of UTC.
    ScopedTimeZone zone("XYZ-5");
    // The product is 18,000,000,000, beyond a 32-bit int, so the `LL` suffix makes the whole
    // multiplication run in a wider type.
    const std::int64_t shift = 5LL * 3600 * 1'000'000;
    // The order matters: the reading has to fall between `before` and `after`, however long the
    // calls take.
    const std::int64_t before = utcMicrosNow();
    const ZonedTime now = SystemClock().now();
    const std::int64_t after = utcMicrosNow();
    EXPECT_GE(now.local().microsecondsSinceEpoch(), before + shift);
    EXPECT_LE(now.local().microsecondsSinceEpoch(), after + shift);
    EXPECT_EQ(now.utcOffset(), TimeSpan::fromHours(5));
    EXPECT_GE(now.utc().microsecondsSinceEpoch(), before);
    EXPECT_LE(now.utc().microsecondsSinceEpoch(), after);
}

TEST_F(ClockTest, OffsetClockShiftsSystemTime) {
    ScopedTimeZone zone("UTC0");
    OffsetClock& clock = OffsetClock::install(TimeSpan::fromHours(2));
    const std::int64_t shift = 2LL * 3600 * 1'000'000;
    std::int64_t before = utcMicrosNow();
    std::int64_t now = Clock::localNow().local().microsecondsSinceEpoch();
    std::int64_t after = utcMicrosNow();
    EXPECT_GE(now, before + shift);
    EXPECT_LE(now, after + shift);

    // `setOffset` replaces the two hours, while `advance` adds to what is there: -30 and -30
    // minutes make -1 hour.
    clock.setOffset(TimeSpan::fromMinutes(-30));
    clock.advance(TimeSpan::fromMinutes(-30));
    EXPECT_EQ(clock.offset(), TimeSpan::fromHours(-1));
    before = utcMicrosNow();
    now = Clock::localNow().local().microsecondsSinceEpoch();
    after = utcMicrosNow();
    // Half of the two-hour shift is one hour, which matches the offset of -1 hour.
    EXPECT_GE(now, before - shift / 2);
    EXPECT_LE(now, after - shift / 2);
}

TEST_F(ClockTest, SystemClockComesBack) {
    ScopedTimeZone zone("UTC0");
    FixedClock::install(DateTime::fromCivil(2001, 1, 1, 0, 0, 0));
    Clock::useSystemClock();
    const std::int64_t before = utcMicrosNow();
    const std::int64_t now = Clock::localNow().local().microsecondsSinceEpoch();
    EXPECT_GE(now, before);
    EXPECT_LE(now, utcMicrosNow());

    FixedClock::install(DateTime::fromCivil(2001, 1, 1, 0, 0, 0));
    // Installing null also brings back system time. The lower bound is enough to tell, since the
    // fixed clock of 2001 would read far below `before`.
    Clock::install(nullptr);
    EXPECT_GE(Clock::localNow().local().microsecondsSinceEpoch(), before);
}

TEST_F(ClockTest, AMoveToAnotherZoneKeepsTheInstantAndChangesTheReading) {
    FixedClock& clock = FixedClock::install(DateTime::fromCivil(2026, 6, 10, 10, 0, 0));
    const ZonedTime before = Clock::localNow();
    // `setZone` keeps the instant: 10:00 at UTC reads 19:00 at +09:00.
    clock.setZone(TimeZone::fixed(TimeSpan::fromHours(9)));
    const ZonedTime tokyo = Clock::localNow();
    EXPECT_EQ(tokyo.local(), DateTime::fromCivil(2026, 6, 10, 19, 0, 0));
    EXPECT_EQ(tokyo.utcOffset(), TimeSpan::fromHours(9));
    EXPECT_EQ(tokyo - before, TimeSpan()) << "the same instant";
    EXPECT_EQ(tokyo, before);

    // `set` takes a reading in the clock's present zone, so 19:05 at +09:00 is 10:05 UTC, five
    // minutes after `before`.
    clock.set(DateTime::fromCivil(2026, 6, 10, 19, 5, 0));
    EXPECT_EQ((Clock::localNow() - before).totalMinutes(), 5.0);
    EXPECT_EQ(Clock::current().utcNow(), DateTime::fromCivil(2026, 6, 10, 10, 5, 0));
}

TEST_F(ClockTest, MovingForwardReadsTheNewInstantInTheClocksZone) {
    // Two days across the spring change: the wall clock moves 47 hours.
    ScopedTimeZone zone(testsupport::kBerlinRules);
    FixedClock::install(DateTime::fromCivil(2026, 3, 28, 12, 0, 0), TimeZone::system());
    // 12:00 at +01:00 is 11:00 UTC. The 48 hours are added to that instant, and 11:00 UTC on the
    // 30th reads 13:00 at +02:00.
    Clock::moveForward(TimeSpan::fromHours(48));
    EXPECT_EQ(Clock::localNow().local(), DateTime::fromCivil(2026, 3, 30, 13, 0, 0));
    EXPECT_EQ(Clock::localNow().utcOffset(), TimeSpan::fromHours(2));
}
