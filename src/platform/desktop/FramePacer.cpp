/*
 * Sleeps until a stored deadline that moves on by whole periods, and restarts from now when over a
 * period late.
 */
#include "platform/desktop/FramePacer.h"

#include <thread>

namespace platform {

void FramePacer::wait() {
    const Clock::time_point now = Clock::now();
    if (!started_ || now > due_ + period_) {
        started_ = true;
        due_ = now + period_;
        return;
    }
    if (now < due_) std::this_thread::sleep_until(due_);
    due_ += period_;
}

} // namespace platform
