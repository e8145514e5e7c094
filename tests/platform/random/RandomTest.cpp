/*
 * Exercises the random generator through its static calls: repeatability under a seed, the bounds
 * of integer and float ranges, and how evenly values fall. The generator's state is shared, so the
 * tests that look at drawn values seed it first and do not depend on what ran before them. Integer
 * ranges leave out their maximum, while float ranges may return either end, and the tests hold the
 * two overloads to those different rules.
 */
#include "platform/random/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using platform::Random;

namespace {

// Interleaves integer, float and unit draws, so a repeat has to match across the kinds in sequence
// and not just within one of them. A double holds these int and float values exactly, which lets
// the vectors be compared with plain equality.
std::vector<double> drawMixed() {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::range(0, 1000));
        draws.push_back(Random::range(-3.0f, 3.0f));
        draws.push_back(Random::value());
    }
    return draws;
}

} // namespace

TEST(RandomTest, SameSeedRepeatsTheDraws) {
    Random::seed(1234);
    const std::vector<double> first = drawMixed();
    Random::seed(1234);
    EXPECT_EQ(drawMixed(), first);
    Random::seed(1235);
    EXPECT_NE(drawMixed(), first);
}

TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {
        {0, 1}, {0, 3}, {-5, 5}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
    Random::seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::map<int, int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int value = Random::range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[value];
        }
        // Widened before subtracting, because INT_MAX - INT_MIN does not fit in an int. That case
        // gives 4294967295 and so skips the coverage check below.
        const long long width = static_cast<long long>(c.max) - c.min;
        // Small ranges must reach every value, both ends included.
        if (width <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width);
        }
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::range(4, 4), 4);
    // A maximum below the minimum counts as empty too: the first argument comes back, not the
    // smaller one.
    EXPECT_EQ(Random::range(4, -1), 4);
    EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, IntegerDrawsAreEvenlySpread) {
    Random::seed(99);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 30000; ++i)
        ++counts[Random::range(0, 3)];
    for (int count : counts) {
        // Each value is expected 10000 times with a standard deviation of about 82, so a margin of
        // 500 is some six deviations wide.
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomTest, FloatRangesAreClosed) {
    Random::seed(3);
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += unit;
        const float ranged = Random::range(-2.5f, 7.5f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 7.5f);
        // Unlike the integer overload, reversed float bounds still give a draw between the two.
        const float reversed = Random::range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
        // Rounding must not push a draw past a bound that is not exactly representable in the sum.
        const float tight = Random::range(0.1f, 0.3f);
        ASSERT_GE(tight, 0.1f);
        ASSERT_LE(tight, 0.3f);
    }
    // The mean of 20000 even draws has a standard deviation of about 0.002, so 0.01 leaves room
    // for chance but not for a skewed generator.
    EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);
    EXPECT_EQ(Random::range(1.25f, 1.25f), 1.25f);
}
