/*
 * Checks a signed duration kept as a 64-bit count of microseconds: unit conversion, arithmetic,
 * order and behaviour at the limits. Amounts given as floating point become whole microseconds, so
 * spans are compared exactly, while totals in larger units are doubles and get a small tolerance.
 */
#include "platform/clock/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using platform::TimeSpan;

TEST(TimeSpanTest, ConvertsBetweenUnits) {
    EXPECT_EQ(TimeSpan::fromSeconds(1.5).microseconds(), 1'500'000);
    EXPECT_EQ(TimeSpan::fromMinutes(2.5).microseconds(), 150'000'000);
    EXPECT_EQ(TimeSpan::fromHours(1.25).microseconds(), 4'500'000'000);
    EXPECT_DOUBLE_EQ(TimeSpan::fromHours(1.25).totalMinutes(), 75.0);
    EXPECT_DOUBLE_EQ(TimeSpan::fromMinutes(22).totalSeconds(), 1320.0);
    EXPECT_DOUBLE_EQ(TimeSpan::fromSeconds(5400).totalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::fromMicroseconds(-250'000).totalSeconds(), -0.25);
    // Rounded to the nearest microsecond, not truncated.
    EXPECT_EQ(TimeSpan::fromSeconds(0.0000026).microseconds(), 3);
    // Rounding is symmetric around zero: -2.6 microseconds becomes -3, just as 2.6 becomes 3.
    EXPECT_EQ(TimeSpan::fromSeconds(-0.0000026).microseconds(), -3);
}

TEST(TimeSpanTest, ArithmeticAndOrder) {
    const TimeSpan a = TimeSpan::fromSeconds(90);
    const TimeSpan b = TimeSpan::fromMinutes(1);
    EXPECT_EQ(a + b, TimeSpan::fromSeconds(150));
    EXPECT_EQ(a - b, TimeSpan::fromSeconds(30));
    EXPECT_EQ(b - a, TimeSpan::fromSeconds(-30));
    EXPECT_EQ(-a, TimeSpan::fromSeconds(-90));
    EXPECT_EQ(a * 2.0, TimeSpan::fromMinutes(3));
    EXPECT_EQ(a / 4.0, TimeSpan::fromSeconds(22.5));
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::fromSeconds(10);
    EXPECT_EQ(c, TimeSpan::fromSeconds(140));
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);
    EXPECT_EQ(TimeSpan(), TimeSpan::fromMicroseconds(0));
}

TEST(TimeSpanTest, SaturatesInsteadOfOverflowing) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Converting a double beyond the 64-bit range to an integer is undefined in C++, so the amount
    // has to be clamped before the conversion.
    EXPECT_EQ(TimeSpan::fromHours(1e300).microseconds(), max);
    EXPECT_EQ(TimeSpan::fromHours(-1e300).microseconds(), min);
    // NaN compares false with both limits, so clamping alone would not catch it. It becomes an
    // empty span.
    EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")).microseconds(), 0);
    EXPECT_EQ((TimeSpan::fromMicroseconds(max) + TimeSpan::fromMicroseconds(1)).microseconds(), max);
    EXPECT_EQ((TimeSpan::fromMicroseconds(min) - TimeSpan::fromMicroseconds(1)).microseconds(), min);
    // The minimum has no positive counterpart in 64 bits, as its magnitude is one more than the
    // maximum, so negating it gives the maximum.
    EXPECT_EQ((-TimeSpan::fromMicroseconds(min)).microseconds(), max);
}
