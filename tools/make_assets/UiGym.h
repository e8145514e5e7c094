#pragma once

#include "Canvas.h"

namespace assetgen::ui {
// The gym's dance buttons beside the plain dance note.
void danceSpin(Canvas& c);
void danceHop(Canvas& c);
void danceDisco(Canvas& c);
} // namespace assetgen::ui
