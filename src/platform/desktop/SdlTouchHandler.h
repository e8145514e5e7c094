#pragma once
// Touch screens: the first finger on the screen is the pointer, as the left mouse button is;
// fingers that come while it is down are ignored until it lifts. SDL reports finger positions
// as fractions of the window, origin top left. Touches are heard as fingers only: SDL would
// also report each one as the mouse.

#include "platform/math/Math.h"

#include <SDL_events.h>

#include <optional>

namespace platform {

class SdlTouchHandler {
public:
    SdlTouchHandler();

    /// What a finger event does to the pointer.
    enum class Action { None, Press, Move, Release };
    struct Result {
        Action action = Action::None;
        /// Where, in drawable pixels with the origin at the bottom left.
        Vec2 point{0.0f};
    };

    /// The pointer's part in a finger event, for a drawable of `pixels` (width, height).
    [[nodiscard]] Result handle(const SDL_TouchFingerEvent& finger, Vec2 pixels);
    /// Forgets the finger that holds the pointer (its release will not be heard).
    void reset() { finger_.reset(); }
    /// Whether a finger holds the pointer.
    [[nodiscard]] bool held() const { return finger_.has_value(); }

private:
    std::optional<SDL_FingerID> finger_;
};

} // namespace platform
