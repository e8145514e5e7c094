#pragma once

#include "Canvas.h"
#include "PictureTable.h"

#include <span>

namespace assetgen {

// The pictures of the twelve foods of the shop, 256x256, under Images/Foods/.
[[nodiscard]] std::span<const PictureEntry> foodPictures();

namespace food {
// Creatures the pet eats.
void worm(Canvas& c);
void gecko(Canvas& c);
void hopper(Canvas& c);
void cockroach(Canvas& c);
void fish(Canvas& c);
void rat(Canvas& c);
// Pantry items and drinks.
void seed(Canvas& c);
void milk(Canvas& c);
void bread(Canvas& c);
void milkTea(Canvas& c);
void poison(Canvas& c);
void fairy(Canvas& c);
} // namespace food

} // namespace assetgen
