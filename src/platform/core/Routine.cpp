/*
 * Times and frees coroutine frames: a wait stores its wake time in the promise for the scheduler
 * to compare, and the frame's current owner destroys it.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

#include <cstdio>

namespace platform {

void Routine::promise_type::unhandled_exception() noexcept {
    // A routine that throws ends; the game goes on.
    try {
        // Rethrown to be sorted by type; once swallowed, the routine goes on to its final suspend
        // and reads as done.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine ended by an exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine ended by an unknown exception\n");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Emptied so that the frame has one owner to destroy it.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    // At game time 10.0, a wait of 2.5 stores 12.5.
    handle.promise().wakeAt = Time::timeAsDouble() + static_cast<double>(seconds);
}

RoutineState::~RoutineState() {
    if (handle_) handle_.destroy();
}

void RoutineState::resume() {
    if (handle_ && !handle_.done()) handle_.resume();
}

} // namespace platform
