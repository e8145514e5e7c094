#include "platform/desktop/WindowViewport.h"

#include "platform/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

WindowViewport WindowViewport::fit(int drawableWidth, int drawableHeight) {
    const int w = std::max(1, drawableWidth);
    const int h = std::max(1, drawableHeight);
    const double portrait = Canvas::kReferenceWidth / Canvas::kReferenceHeight;
    // A window a pixel off the shape (an odd size) keeps all of it.
    const int column = static_cast<int>(std::lround(h * portrait));
    if (w <= column + 1) return {0, 0, w, h};
    return {(w - column) / 2, 0, column, h};
}

WindowViewport WindowViewport::of(SDL_Window* window) {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return fit(w, h);
}

} // namespace platform
