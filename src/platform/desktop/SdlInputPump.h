#pragma once
// Turns SDL events into the engine's input: the left mouse button or the first finger on a
// touch screen (SdlTouchHandler) is the primary pointer, in pixels of the game's area of the
// window (WindowViewport) with the origin at its bottom left; the keyboard (SdlKeyboard) and
// gamepads (SdlGamepad) give keys. A press or key that lands on an ad on screen goes to the ad
// network instead, and so does the rest of that press (moves and the release). A trace, when set,
// hears everything first.

#include "platform/desktop/SdlGamepad.h"
#include "platform/desktop/SdlKeyboard.h"
#include "platform/desktop/SdlTouchHandler.h"
#include "platform/math/Math.h"

#include <functional>
#include <string_view>

struct SDL_Window;

namespace platform {

class Engine;
class InputTrace;

class SdlInputPump {
public:
    SdlInputPump(Engine& engine, SDL_Window* window);

    /// Handles every pending SDL event.
    void pump();
    /// Handles one event (pump() calls it; tests may too).
    void handle(const SDL_Event& event);
    /// The player closed the window (or the system asked the program to quit).
    [[nodiscard]] bool closeRequested() const { return closeRequested_; }
    /// What F11 and Alt+Enter do (the window sets it).
    std::function<void()> onToggleFullScreen;
    /// The window must be drawn whole again: it was uncovered, resized or restored (the window sets it).
    std::function<void()> onExposed;
    /// Hears the player's presses, moves, releases and keys before they are routed (nullptr: none).
    void setTrace(InputTrace* trace) { trace_ = trace; }
    /// The gamepads plugged in.
    [[nodiscard]] const SdlGamepad& gamepads() const { return gamepad_; }

private:
    // Window coordinates (top-left origin, in points) to pixels of the game's area, bottom-left origin.
    [[nodiscard]] Vec2 toScreen(int x, int y) const;
    void press(Vec2 point);
    void key(std::string_view name, bool down);
    void release(Vec2 point);
    void releaseAll();
    void handleFinger(const SDL_TouchFingerEvent& finger);

    Engine& engine_;
    SDL_Window* window_;
    bool closeRequested_ = false;
    bool pointerHeld_ = false;
    bool pressTakenByAd_ = false;
    InputTrace* trace_ = nullptr;
    SdlKeyboard keyboard_;
    SdlGamepad gamepad_;
    SdlTouchHandler touch_;
};

} // namespace platform
