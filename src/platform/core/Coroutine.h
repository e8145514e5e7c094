#pragma once
// The coroutine library types: C++20's <coroutine>, or the Coroutines TS header that the browser
// build's older libc++ still ships in its place (its compiler takes either).

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace platform::coro
#endif
