#pragma once
// Without a desktop session bus (Xvfb in CI), libdbus leaks the buffer of its failed
// connection attempt when SDL looks for the screensaver service. That allocation is the
// library's own; everything of ours stays under the leak checker. Included by one source of
// each test executable that opens a window.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
