#pragma once
// Turns SDL events into the engine's input: the left mouse button or the first finger on a
// touch screen is the primary pointer, in drawable pixels with the origin at the bottom left;
// arrows, WASD and space are keys. A press that lands on an ad on screen goes to
// the ad network instead, and so does the rest of that press (moves and the release).

#include "platform/desktop/SdlTouchHandler.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Engine;

class SdlInputPump {
public:
    SdlInputPump(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {}

    /// Handles every pending SDL event.
    void pump();
    /// Handles one event (pump() calls it; tests may too).
    void handle(const SDL_Event& event);
    /// The player closed the window (or the system asked the program to quit).
    [[nodiscard]] bool closeRequested() const { return closeRequested_; }

    /// The key name the engine uses for an SDL key code; empty for keys the game ignores.
    [[nodiscard]] static std::string keyName(int sdlKeyCode);

private:
    // Window coordinates (top-left origin, in points) to drawable pixels, bottom-left origin.
    [[nodiscard]] Vec2 toScreen(int x, int y) const;
    void press(Vec2 point);
    void releaseAll();
    void handleFinger(const SDL_TouchFingerEvent& finger);

    Engine& engine_;
    SDL_Window* window_;
    bool closeRequested_ = false;
    bool pointerHeld_ = false;
    bool pressTakenByAd_ = false;
    std::vector<std::string> keysHeld_;
    SdlTouchHandler touch_;
};

} // namespace platform
