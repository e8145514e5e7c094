#pragma once
// The keyboard of the window: SDL key events become the engine's key names (KeyNames), with
// the keys it holds remembered so they can all be let go when the window loses the focus. F11 and
// Alt+Enter are the window's own: they switch full screen and never reach the game.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_KeyboardEvent;

namespace platform {

class SdlKeyboard {
public:
    /// Where the keys go: a name and whether it went down.
    using KeyOut = std::function<void(std::string_view key, bool down)>;

    SdlKeyboard(KeyOut keys, std::function<void()> toggleFullScreen)
        : keys_(std::move(keys)), toggleFullScreen_(std::move(toggleFullScreen)) {}

    /// Handles one key event (repeats are ignored).
    void handle(const SDL_KeyboardEvent& event);
    /// Lets go of every key held.
    void releaseAll();

    /// The engine's name for an SDL key code; empty for keys the game ignores.
    [[nodiscard]] static std::string keyName(int sdlKeyCode);

private:
    KeyOut keys_;
    std::function<void()> toggleFullScreen_;
    std::vector<std::string> held_;
    // Return went down with Alt: its release is the window's too.
    bool swallowReturn_ = false;
};

} // namespace platform
