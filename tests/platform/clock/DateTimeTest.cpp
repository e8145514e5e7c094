/*
 * Pins down the calendar arithmetic behind DateTime: conversion between civil fields and a signed
 * microsecond count from the start of 1970, adding and subtracting spans, range checks, truncation
 * to midnight, and order. Rows of civil fields become values through make, and expectCivil
 * compares the fields read back. The tables gather around leap days, year ends and moments before
 * the epoch, where such conversions are easiest to get wrong.
 */
#include "platform/clock/DateTime.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Holds unchecked numbers, so a table can also list dates that do not exist.
struct Civil {
    int year, month, day, hour, minute, second, micro;
};

DateTime make(const Civil& c) {
    return DateTime::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.micro);
}

// Uses EXPECT rather than ASSERT, so one run reports each field that is wrong, and the trace set
// by a table loop names the case.
void expectCivil(DateTime t, const Civil& c) {
    EXPECT_EQ(t.year(), c.year);
    EXPECT_EQ(t.month(), c.month);
    EXPECT_EQ(t.day(), c.day);
    EXPECT_EQ(t.hour(), c.hour);
    EXPECT_EQ(t.minute(), c.minute);
    EXPECT_EQ(t.second(), c.second);
    EXPECT_EQ(t.microsecond(), c.micro);
}

} // namespace

TEST(DateTimeTest, CivilFieldsReadBack) {
    // The rows include years 1 and 9999, both ends of the accepted range, and 29 February 2000,
    // which exists because 2000 is divisible by 400.
    const Civil cases[] = {
        {1970, 1, 1, 0, 0, 0, 0},
        {1969, 12, 31, 23, 59, 59, 999999},
        {2024, 2, 29, 12, 30, 15, 250000},
        {2000, 2, 29, 0, 0, 1, 1},
        {1, 1, 1, 0, 0, 0, 0},
        {9999, 12, 31, 23, 59, 59, 999999},
        {2026, 12, 23, 5, 27, 41, 123456},
    };
    for (const Civil& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        expectCivil(make(c), c);
    }
    EXPECT_EQ(DateTime(), DateTime::fromMicrosecondsSinceEpoch(0));
    // One day is 86,400 seconds, or 86,400,000,000 microseconds, and the last field adds one more.
    EXPECT_EQ(make({1970, 1, 2, 0, 0, 0, 1}).microsecondsSinceEpoch(), 86'400'000'001);
    // Before the epoch the count is negative while the fields stay positive: -1 reads as the last
    // microsecond of 31 December 1969.
    EXPECT_EQ(make({1969, 12, 31, 23, 59, 59, 999999}).microsecondsSinceEpoch(), -1);
}

TEST(DateTimeTest, SpansCrossMonthYearAndLeapDays) {
    struct Case {
        Civil start;
        double seconds;
        Civil expected;
    };
    // 1900 is no leap year, so the day before 1 March is the 28th, while in 2000 it is the 29th.
    // In the year-end row 59.5 s plus 0.75 s makes 60.25 s, which carries through minute, hour,
    // day and month into 2027 and leaves 250000 microseconds.
    const Case cases[] = {
        {{2026, 1, 31, 23, 30, 0, 0}, 3600, {2026, 2, 1, 0, 30, 0, 0}},
        {{2024, 2, 28, 12, 0, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0, 0}},
        {{2023, 2, 28, 12, 0, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0, 0}},
        {{1900, 3, 1, 0, 0, 0, 0}, -86400, {1900, 2, 28, 0, 0, 0, 0}},
        {{2000, 3, 1, 0, 0, 0, 0}, -0.000001, {2000, 2, 29, 23, 59, 59, 999999}},
        {{2026, 12, 31, 23, 59, 59, 500000}, 0.75, {2027, 1, 1, 0, 0, 0, 250000}},
        {{2027, 1, 1, 0, 0, 0, 250000}, -0.75, {2026, 12, 31, 23, 59, 59, 500000}},
        {{1970, 1, 1, 0, 0, 0, 0}, -1.5, {1969, 12, 31, 23, 59, 58, 500000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.year << "-" << c.start.month << "-" << c.start.day << " + "
                                        << c.seconds << " s");
        const DateTime start = make(c.start);
        const DateTime end = start + TimeSpan::fromSeconds(c.seconds);
        expectCivil(end, c.expected);
        // Both sides are whole microseconds, so the difference can be compared exactly even for
        // spans given as fractions.
        EXPECT_EQ(end - start, TimeSpan::fromSeconds(c.seconds));
        EXPECT_EQ(end - TimeSpan::fromSeconds(c.seconds), start);
    }
    EXPECT_DOUBLE_EQ((make({2027, 1, 1, 0, 0, 0, 0}) - make({2026, 1, 1, 0, 0, 0, 0})).totalHours(),
                     365 * 24);
    EXPECT_DOUBLE_EQ((make({2025, 1, 1, 0, 0, 0, 0}) - make({2024, 1, 1, 0, 0, 0, 0})).totalHours(),
                     366 * 24);
    DateTime moving = make({2024, 2, 29, 23, 0, 0, 0});
    moving += TimeSpan::fromHours(2);
    expectCivil(moving, {2024, 3, 1, 1, 0, 0, 0});
    moving -= TimeSpan::fromHours(2);
    expectCivil(moving, {2024, 2, 29, 23, 0, 0, 0});
}

TEST(DateTimeTest, RejectsFieldsOutOfRange) {
    // Nothing out of range is carried over: hour 24, second 60 and microsecond 1000000 are refused
    // instead of rolling into the next unit.
    const Civil invalid[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0}, {2026, 0, 1, 0, 0, 0, 0},  {2026, 1, 0, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0},
        {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000000},
        {2026, 1, 1, -1, 0, 0, 0},
    };
    for (const Civil& c : invalid) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                        << c.minute << ":" << c.second << "." << c.micro);
        // The same refusal shows as an empty result here and as an exception from fromCivil, which
        // make calls.
        EXPECT_FALSE(DateTime::tryFromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.micro));
        EXPECT_THROW(make(c), std::invalid_argument);
    }
    // Guards against a check that is too strict: 29 February passes in a leap year with the time
    // fields at their upper limits.
    EXPECT_TRUE(DateTime::tryFromCivil(2024, 2, 29, 23, 59, 59, 999999));
}

TEST(DateTimeTest, DateIsMidnightOfTheSameDay) {
    expectCivil(make({2026, 12, 23, 5, 27, 41, 5}).date(), {2026, 12, 23, 0, 0, 0, 0});
    // At 10:00 on this day the count is minus 14 hours. Division that truncates toward zero would
    // give 1 January 1970, so the day has to be rounded down.
    expectCivil(make({1969, 12, 31, 10, 0, 0, 0}).date(), {1969, 12, 31, 0, 0, 0, 0});
    EXPECT_EQ(make({2026, 1, 1, 0, 0, 0, 0}).date(), make({2026, 1, 1, 0, 0, 0, 0}));
}

TEST(DateTimeTest, OrdersByMoment) {
    const DateTime a = make({2026, 12, 31, 23, 59, 59, 999999});
    const DateTime b = make({2027, 1, 1, 0, 0, 0, 0});
    EXPECT_LT(a, b);
    EXPECT_GE(b, a);
    EXPECT_NE(a, b);
    // The two values are one microsecond apart, the smallest difference the order has to notice.
    EXPECT_EQ(a + TimeSpan::fromMicroseconds(1), b);
}
