/*
 * Checks how the shared current clock is replaced, shifted and put back, and that clocks based on
 * real time agree with the C++ system clock. Tests install a clock, read it through the static
 * Clock::localNow() and, where needed, change it through the reference that install returned. The
 * current clock outlives a test, so the fixture puts the system clock back after each one. Tests
 * that read real time first pin the time zone and then hold the reading between two UTC samples,
 * so no exact instant has to be predicted.
 */
#include "platform/clock/Clock.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/OffsetClock.h"
#include "platform/clock/SystemClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::Clock;
using platform::DateTime;
using platform::FixedClock;
using platform::OffsetClock;
using platform::SystemClock;
using platform::TimeSpan;

namespace {

class ClockTest : public testing::Test {
protected:
    void TearDown() override { Clock::useSystemClock(); }
};

// Runs with TZ set to a fixed POSIX zone that needs no zone database, then restores it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library caches zone data, and tzset makes local time follow the new TZ at once.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was absent is removed again, because an empty TZ is not the same as an
        // unset one.
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

std::int64_t utcMicrosNow() {
    using namespace std::chrono;
    // This count is in UTC whatever TZ says, so the tests add the expected zone or clock shift
    // themselves.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

TEST_F(ClockTest, FixedClockStandsStillUntilChanged) {
    const DateTime start = DateTime::fromCivil(2026, 12, 23, 5, 27, 41, 250000);
    FixedClock& clock = FixedClock::install(start);
    EXPECT_EQ(Clock::localNow(), start);
    EXPECT_EQ(Clock::localNow(), start);
    EXPECT_EQ(&Clock::current(), &clock);
    clock.advance(TimeSpan::fromMinutes(22));
    EXPECT_EQ(Clock::localNow(), DateTime::fromCivil(2026, 12, 23, 5, 49, 41, 250000));
    clock.advance(TimeSpan::fromHours(-48));
    EXPECT_EQ(Clock::localNow(), DateTime::fromCivil(2026, 12, 21, 5, 49, 41, 250000));
    clock.set(start);
    EXPECT_EQ(Clock::localNow(), start);
}

TEST_F(ClockTest, MovingForwardShiftsTheCurrentClockWhichStillAnswersToItsHolder) {
    const DateTime start = DateTime::fromCivil(2026, 12, 23, 5, 0, 0);
    FixedClock& clock = FixedClock::install(start);
    Clock::moveForward(TimeSpan::fromSeconds(200));
    EXPECT_EQ(Clock::localNow(), DateTime::fromCivil(2026, 12, 23, 5, 3, 20));
    Clock::moveForward(TimeSpan::fromHours(24));
    EXPECT_EQ(Clock::localNow(), DateTime::fromCivil(2026, 12, 24, 5, 3, 20));
    // The reference obtained before the shifts still drives the current clock, and its minute
    // comes on top of them: 05:03:20 becomes 05:04:20.
    clock.advance(TimeSpan::fromMinutes(1));
    EXPECT_EQ(Clock::localNow(), DateTime::fromCivil(2026, 12, 24, 5, 4, 20));
    // A new clock starts without the shift.
    FixedClock::install(start);
    EXPECT_EQ(Clock::localNow(), start);
}

TEST_F(ClockTest, SystemClockGivesLocalTimeWithFraction) {
    // "XYZ-5" is five hours ahead of UTC.
    ScopedTimeZone zone("XYZ-5");
    // The LL suffix keeps the product in 64 bits: five hours are 18,000,000,000 microseconds, too
    // many for a 32-bit int.
    const std::int64_t shift = 5LL * 3600 * 1'000'000;
    const std::int64_t before = utcMicrosNow();
    const DateTime now = SystemClock().now();
    const std::int64_t after = utcMicrosNow();
    EXPECT_GE(now.microsecondsSinceEpoch(), before + shift);
    EXPECT_LE(now.microsecondsSinceEpoch(), after + shift);
}

TEST_F(ClockTest, OffsetClockShiftsSystemTime) {
    ScopedTimeZone zone("UTC0");
    OffsetClock& clock = OffsetClock::install(TimeSpan::fromHours(2));
    const std::int64_t shift = 2LL * 3600 * 1'000'000;
    std::int64_t before = utcMicrosNow();
    std::int64_t now = Clock::localNow().microsecondsSinceEpoch();
    std::int64_t after = utcMicrosNow();
    EXPECT_GE(now, before + shift);
    EXPECT_LE(now, after + shift);

    clock.setOffset(TimeSpan::fromMinutes(-30));
    clock.advance(TimeSpan::fromMinutes(-30));
    // setOffset replaces the two hours given to install, while advance adds to what is there: -30
    // and -30 minutes make -1 hour.
    EXPECT_EQ(clock.offset(), TimeSpan::fromHours(-1));
    before = utcMicrosNow();
    now = Clock::localNow().microsecondsSinceEpoch();
    after = utcMicrosNow();
    // shift still stands for two hours, so half of it is the one hour the clock now runs behind.
    EXPECT_GE(now, before - shift / 2);
    EXPECT_LE(now, after - shift / 2);
}

TEST_F(ClockTest, SystemClockComesBack) {
    ScopedTimeZone zone("UTC0");
    FixedClock::install(DateTime::fromCivil(2001, 1, 1, 0, 0, 0));
    Clock::useSystemClock();
    const std::int64_t before = utcMicrosNow();
    const std::int64_t now = Clock::localNow().microsecondsSinceEpoch();
    EXPECT_GE(now, before);
    EXPECT_LE(now, utcMicrosNow());

    FixedClock::install(DateTime::fromCivil(2001, 1, 1, 0, 0, 0));
    // Installing null also brings the system clock back. Were the fixed clock still current, the
    // reading would lie in 2001, far below the earlier sample.
    Clock::install(nullptr);
    EXPECT_GE(Clock::localNow().microsecondsSinceEpoch(), before);
}
