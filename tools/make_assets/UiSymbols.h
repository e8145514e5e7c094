#pragma once

#include "Canvas.h"
#include "Paint.h"

#include <cstdint>

namespace assetgen::ui {

// Symbols drawn on more than one picture, in design units.

// The outline width in the 256-unit design space of an icon.
constexpr float kIconInk = 9.0f;

// A top-to-bottom blend of two colours, by default over an icon's height.
inline Paint vertical(std::uint32_t top, std::uint32_t bottom, float y0 = 20, float y1 = 236) {
    return linear({0, y0}, hex(top), {0, y1}, hex(bottom));
}

// A shopping cart centred on centre, k times its 256-unit size.
void cartSymbol(Canvas& c, Vec2 centre, float k);
// A shiny soap bubble.
void bubbleSymbol(Canvas& c, Vec2 centre, float r);

} // namespace assetgen::ui
