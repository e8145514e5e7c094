#pragma once
// A listener for what the player does in a window, as the window hears it and before anything
// takes it (an ad on screen takes presses and keys the game never sees): the record of a session
// that a script can play again.

#include "platform/math/Math.h"

#include <optional>
#include <string_view>

namespace platform {

class InputTrace {
public:
    virtual ~InputTrace() = default;
    /// The pointer went down at a screen point (pixels, origin bottom left).
    virtual void pointerPressed(Vec2 screen) = 0;
    /// The held pointer moved there.
    virtual void pointerMoved(Vec2 screen) = 0;
    /// The pointer went up there (nowhere: where it last was, as when the window lost the focus).
    virtual void pointerReleased(std::optional<Vec2> screen) = 0;
    /// A key (by its engine name) went down or up.
    virtual void keyChanged(std::string_view key, bool down) = 0;
};

} // namespace platform
