#pragma once
// Holds a steady frame rate when nothing else does (no vsync, or a hidden window): each frame
// is due one period after the one before, so sleeping late now and then does not add up, and
// a frame that ran long starts the count again instead of rushing to catch up.

#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period) : period_(period) {}

    /// Sleeps until the next frame is due (the first call returns at once).
    void wait();
    /// When the frame after the next wait() is due.
    [[nodiscard]] Clock::time_point due() const { return due_; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
    bool started_ = false;
};

} // namespace platform
