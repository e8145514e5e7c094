/*
 * Ties each food's image path and its size of 256 by 256 to the function that paints it, and hands
 * the table out as a read-only span.
 */
#include "FoodPictures.h"

#include <array>

namespace assetgen {
namespace {

constexpr int kSize = 256;

constexpr std::array kFoods{
    PictureEntry{"Images/Foods/worm", kSize, kSize, food::worm},
    PictureEntry{"Images/Foods/gecho", kSize, kSize, food::gecko},
    PictureEntry{"Images/Foods/hopper", kSize, kSize, food::hopper},
    PictureEntry{"Images/Foods/cockroach", kSize, kSize, food::cockroach},
    PictureEntry{"Images/Foods/seed", kSize, kSize, food::seed},
    PictureEntry{"Images/Foods/fish", kSize, kSize, food::fish},
    PictureEntry{"Images/Foods/milk", kSize, kSize, food::milk},
    PictureEntry{"Images/Foods/bread", kSize, kSize, food::bread},
    PictureEntry{"Images/Foods/milktea", kSize, kSize, food::milkTea},
    PictureEntry{"Images/Foods/rat", kSize, kSize, food::rat},
    PictureEntry{"Images/Foods/poison", kSize, kSize, food::poison},
    PictureEntry{"Images/Foods/fairy", kSize, kSize, food::fairy},
};

} // namespace

// The span points into a table with static storage, so callers may keep it for the whole run
// without copying.
std::span<const PictureEntry> foodPictures() { return kFoods; }

} // namespace assetgen
