/*
 * Keeps the surface at least one pixel each way: 0x0 becomes 1x1.
 */
#include "platform/input/Screen.h"

#include <algorithm>

namespace platform {

void Screen::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

} // namespace platform
