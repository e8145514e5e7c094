#pragma once
// The browser's main loop: the page calls one frame at each display refresh
// (requestAnimationFrame); a loop of our own would freeze the tab.

#include <functional>

namespace platform {

class BrowserLoop {
public:
    /// Runs one frame; false once the run is over.
    using Frame = std::function<bool()>;
    /// Runs once, after the last frame.
    using Done = std::function<void()>;

    /// Hands the frames to the browser and returns at once; the page goes on after main returns.
    static void run(Frame frame, Done done);
    /// Stops the frames for good without the run's end (the page is about to reload).
    static void halt();

private:
    static void tick();

    static inline Frame frame_;
    static inline Done done_;
};

} // namespace platform
