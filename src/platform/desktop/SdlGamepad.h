#pragma once
// Gamepads through SDL's game-controller API, plugged in and out while the game runs. A pad is
// one more keyboard: the d-pad and the left stick are the arrows (they move the focus, steer and
// walk), A is Space (it presses, and taps in the games), B is Escape and Start is Return.

#include "platform/desktop/SdlKeyboard.h"

#include <map>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

class SdlGamepad {
public:
    /// Starts SDL's game-controller support; pads already plugged in then arrive as events.
    explicit SdlGamepad(SdlKeyboard::KeyOut keys);
    /// Closes every pad (their keys are let go) and ends the game-controller support it started,
    /// with its threads.
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    /// Handles a controller event; false for any other event.
    bool handle(const SDL_Event& event);
    /// Lets go of every key the pads hold (the pads stay open).
    void releaseAll();
    /// Pads open now.
    [[nodiscard]] std::size_t padCount() const { return pads_.size(); }

    /// The key an SDL controller button stands for; empty for buttons the game leaves alone.
    [[nodiscard]] static std::string keyOfButton(int sdlButton);

private:
    // An open pad, by its joystick instance id (SDL finds the controller by it).
    struct Pad {
        std::vector<std::string> held;
        // The keys its buttons hold and the stick's direction on each axis (-1, 0, 1), kept
        // apart so that the d-pad letting go does not release the stick's arrow.
        std::vector<std::string> buttons;
        int stickX = 0;
        int stickY = 0;
    };

    // Sends the keys whose state changed since the pad's last event.
    void update(Pad& pad);
    void close(int instanceId);

    SdlKeyboard::KeyOut keys_;
    bool started_ = false;
    std::map<int, Pad> pads_; // by joystick instance id
};

} // namespace platform
