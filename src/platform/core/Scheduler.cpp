/*
 * Runs what has come due: first the routines, in the order they were added, then the delayed
 * calls. Both are held through weak pointers, so nothing here keeps a routine or a call's owner
 * alive.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace platform {

void Scheduler::watch(std::weak_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }

void Scheduler::callLater(std::weak_ptr<const void> owner, double at, Action action) {
    calls_.push_back({std::move(owner), at, std::move(action)});
}

void Scheduler::run(double now) {
    // Counted up front: a routine started during this pass lands beyond the count and waits for
    // the next run.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount && i < routines_.size(); ++i) {
        // Locked for the whole step, so the state outlives its own resume even if its owner drops
        // it.
        std::shared_ptr<RoutineState> state = routines_[i].lock();
        if (!state || state->done() || state->wakeAt() > now) continue;
        state->resume();
        if (state->done()) state->owner()->routineFinished(state.get());
    }
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) {
        auto s = w.lock();
        return !s || s->done();
    });

    // Calls added by the calls we run wait for a later frame.
    std::vector<DelayedCall> due;
    std::vector<DelayedCall> later;
    for (DelayedCall& call : calls_)
        (call.at <= now ? due : later).push_back(std::move(call));
    calls_ = std::move(later);
    // The owner is checked right before its call, since an earlier call may have ended it.
    for (DelayedCall& call : due)
        if (!call.owner.expired()) call.action();
}

} // namespace platform
