#pragma once
// The picture a window manager shows for the window (title bar, task switcher, dock): set from
// a picture of the assets, which SDL hands to the system (_NET_WM_ICON on X11).

#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

class WindowIcon {
public:
    /// Sets the window's icon from the picture at `path` below the assets; false with the reason
    /// in `error` when the picture cannot be read (the window then keeps the system's default).
    static bool apply(SDL_Window* window, std::string_view path, std::string& error);
};

} // namespace platform
