#pragma once
// Where the game shows in the window: the whole drawable, or, when the window is wider than the
// portrait game (full screen on a landscape display), a centred column of the game's shape with
// bars beside it. The engine's Screen is this area; pointer positions are taken inside it.

struct SDL_Window;

namespace platform {

struct WindowViewport {
    /// In drawable pixels, origin bottom left.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    /// The area for a drawable of that size.
    [[nodiscard]] static WindowViewport fit(int drawableWidth, int drawableHeight);
    /// The area of the window's drawable now.
    [[nodiscard]] static WindowViewport of(SDL_Window* window);
    /// The area is all of a drawable of that size.
    [[nodiscard]] bool fills(int drawableWidth, int drawableHeight) const {
        return x == 0 && y == 0 && width == drawableWidth && height == drawableHeight;
    }
    friend bool operator==(const WindowViewport&, const WindowViewport&) = default;
};

} // namespace platform
