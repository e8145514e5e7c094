#pragma once
// Where frames come from: the window paces them in real time, headless runs step a fixed dt.

#include <functional>
#include <string>

namespace platform {

class InputTrace;

class FrameHost {
public:
    virtual ~FrameHost() = default;
    /// Waits for the next frame as needed and returns its duration in seconds.
    virtual float nextFrame() = 0;
    /// The player asked to close the game.
    [[nodiscard]] virtual bool closeRequested() const = 0;
    /// Saves the last drawn frame as a PNG; false with a reason when it cannot.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    /// Reports the frame rate on stderr once a second, where frames take real time (a window).
    virtual void showFrameRate() {}
    /// Tells `trace` (nullptr: nobody) everything the player does, where a player can (a window).
    virtual void traceInput(InputTrace* /*trace*/) {}
    /// From now on every frame lasts 1/60 s of game time, paced at 60 a second in real time, so
    /// that a headless run can step the same frames (a recorded session).
    virtual void useFixedStep() {}
};

} // namespace platform
