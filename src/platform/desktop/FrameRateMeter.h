#pragma once
// Counts the window's frames and, once a second, says how many there were, how long their work
// took (median and 99th percentile, from the start of a frame to the end of its swap, without
// the wait for the next one) and how much of the main thread's CPU time a frame used.

#include <optional>
#include <string>
#include <vector>

namespace platform {

class FrameRateMeter {
public:
    /// Adds a frame that started at `seconds` (any steady clock). The first frame a second or
    /// more after the start of the current report closes it: its line is returned,
    /// "fps F median M ms p99 P ms main C ms", and this frame opens the next one.
    [[nodiscard]] std::optional<std::string> add(double seconds, double workMs, double mainCpuMs);

private:
    [[nodiscard]] std::string line() const;

    std::vector<double> work_;
    double cpuMs_ = 0.0;
    double start_ = 0.0;
    bool started_ = false;
};

} // namespace platform
