#include "platform/desktop/FrameRateMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::FrameRateMeter;

namespace {

// Feeds frames starting every `period` seconds with the given work times (cycled) and a fixed
// main-thread time, and returns the lines reported.
std::vector<std::string> run(FrameRateMeter& meter, double from, double period, int frames,
                             const std::vector<double>& workMs, double cpuMs) {
    std::vector<std::string> lines;
    for (int i = 0; i < frames; ++i)
        if (auto line =
                meter.add(from + period * i, workMs[static_cast<std::size_t>(i) % workMs.size()], cpuMs))
            lines.push_back(*line);
    return lines;
}

TEST(FrameRateMeterTest, ReportsEachSecondsFramesWorkAndMainThreadTime) {
    FrameRateMeter meter;
    // Two seconds and a frame at 60 a second: two reports of 60 frames each.
    std::vector<double> work(60, 5.0);
    work[7] = 9.0; // the slowest frame of each second is its 99th percentile
    work[8] = 4.0;
    const auto lines = run(meter, 100.0, 1.0 / 60.0, 121, work, 2.5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "fps 60 median 5.00 ms p99 9.00 ms main 2.50 ms");
    EXPECT_EQ(lines[1], lines[0]);
}

TEST(FrameRateMeterTest, CountsOnlyTheFramesOfThatSecond) {
    struct Case {
        const char* label;
        double period;
        const char* expected;
    };
    const Case cases[] = {
        {"30 a second", 1.0 / 30.0, "fps 30 median 3.00 ms p99 3.00 ms main 1.00 ms"},
        {"a frame every 0.4 s", 0.4, "fps 3 median 3.00 ms p99 3.00 ms main 1.00 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FrameRateMeter meter;
        const auto lines = run(meter, 0.0, c.period, static_cast<int>(1.0 / c.period) + 2, {3.0}, 1.0);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.expected);
    }
}

TEST(FrameRateMeterTest, TheMedianOfAnEvenCountIsBetweenTheMiddleTwo) {
    FrameRateMeter meter;
    // 4 frames a second: 1, 2, 10, 20 ms of work.
    const auto lines = run(meter, 0.0, 0.25, 5, {1.0, 20.0, 2.0, 10.0}, 0.5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "fps 4 median 6.00 ms p99 20.00 ms main 0.50 ms");
}

} // namespace
