/*
 * Loads a picture, turns its rows upside down in a temporary buffer and passes that to SDL as the
 * window's icon. Both failure paths leave a message in the error string and return before the
 * window is touched.
 */
#include "platform/desktop/WindowIcon.h"

#include "platform/render/Texture.h"
#include "platform/storage/SpriteLoader.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace platform {

bool WindowIcon::apply(SDL_Window* window, std::string_view path, std::string& error) {
    const std::shared_ptr<Texture> picture = SpriteLoader::loadTexture(path);
    if (!picture) {
        error = "no window icon: cannot read the picture " + std::string(path);
        return false;
    }
    // Textures keep the bottom row first; SDL wants the top row first.
    const int w = picture->width();
    const int h = picture->height();
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(h));
    // With three rows, row 0 is filled from row 2, row 1 from itself and row 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rows[rowBytes * static_cast<std::size_t>(y)],
                    &picture->pixels()[rowBytes * static_cast<std::size_t>(h - 1 - y)], rowBytes);
    // The surface borrows this buffer instead of copying it, so the rows must outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rows.data(), w, h, 32, static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("no window icon: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window, surface); // copies the pixels
    SDL_FreeSurface(surface);
    return true;
}

} // namespace platform
