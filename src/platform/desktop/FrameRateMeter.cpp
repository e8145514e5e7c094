/*
 * Collects per-frame times and turns them into one text line when a frame arrives a second or more
 * after the report began.
 */
#include "platform/desktop/FrameRateMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

std::optional<std::string> FrameRateMeter::add(double seconds, double workMs, double mainCpuMs) {
    std::optional<std::string> report;
    if (!started_) {
        started_ = true;
        start_ = seconds;
    } else if (seconds - start_ >= 1.0) {
        // This frame opens the next second; the report covers the frames before it.
        report = line();
        work_.clear();
        cpuMs_ = 0.0;
        // Moves on by whole seconds to keep the original phase: from 10.0, a frame at 12.3 sets
        // the start to 12.0.
        start_ += std::floor(seconds - start_);
    }
    work_.push_back(workMs);
    cpuMs_ += mainCpuMs;
    return report;
}

std::string FrameRateMeter::line() const {
    // There is at least one entry here, because add() stores a frame before it can ask for a line;
    // the indexing and divisions rely on that.
    std::vector<double> sorted = work_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    // The nearest-rank 99th percentile: of 60 frames, the slowest.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    const double p99 = sorted[std::clamp<std::size_t>(rank, 1, n) - 1];
    char text[128];
    std::snprintf(text, sizeof text, "fps %zu median %.2f ms p99 %.2f ms main %.2f ms", n, median, p99,
                  cpuMs_ / static_cast<double>(n));
    return text;
}

} // namespace platform
