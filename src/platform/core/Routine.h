#pragma once
// Waiting routines: C++20 coroutines owned by a component and resumed by the engine once
// their wait, counted in game time, is over.

#include "platform/core/Coroutine.h"

#include <exception>
#include <memory>

namespace platform {

class Component;

/// The return type of a waiting routine: `platform::Routine blink() { co_await WaitForSeconds(1); }`.
class Routine {
public:
    struct promise_type {
        double wakeAt = 0.0;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine frame over to the caller.
    [[nodiscard]] Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Suspends the routine for a number of seconds of game time.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// A started routine: owned by its component, watched by the scheduler.
class RoutineState {
public:
    RoutineState(Routine::Handle handle, Component* owner) : handle_(handle), owner_(owner) {}
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    /// Runs the routine until its next wait or its end.
    void resume();
    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] double wakeAt() const { return handle_ ? handle_.promise().wakeAt : 0.0; }
    [[nodiscard]] Component* owner() const { return owner_; }

private:
    Routine::Handle handle_;
    Component* owner_;
};

} // namespace platform
