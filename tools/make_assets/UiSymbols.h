#pragma once

#include "Canvas.h"

namespace assetgen::ui {

// Symbols drawn on more than one picture, in design units.

// A shopping cart centred on centre, k times its 256-unit size.
void cartSymbol(Canvas& c, Vec2 centre, float k);
// A shiny soap bubble.
void bubbleSymbol(Canvas& c, Vec2 centre, float r);

} // namespace assetgen::ui
