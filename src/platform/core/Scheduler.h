#pragma once
// Waiting routines and delayed calls, resumed when their game time has come.

#include "platform/core/Event.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace platform {

class Scheduler {
public:
    /// Watches a started routine.
    void watch(std::weak_ptr<RoutineState> routine);
    /// Runs `action` at game time `at`, as long as `owner` is alive then.
    void callLater(std::weak_ptr<const void> owner, double at, Action action);
    /// Resumes the routines and runs the calls whose time has come. Ones added meanwhile wait a frame.
    void run(double now);
    /// Number of routines and calls still waiting.
    [[nodiscard]] std::size_t pendingCount() const { return routines_.size() + calls_.size(); }

private:
    struct DelayedCall {
        std::weak_ptr<const void> owner;
        double at;
        Action action;
    };
    std::vector<std::weak_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
};

} // namespace platform
