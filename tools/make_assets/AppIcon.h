#pragma once

#include "AssetJobs.h"
#include "Canvas.h"

#include <vector>

namespace assetgen {

// The game's own face: a little house with a paw print on its wall, square, in any size.
void appIcon(Canvas& c);

// The icon theme's copies, icons/hicolor/<n>x<n>/apps/pawhouse.png, for the desktop's menu.
[[nodiscard]] std::vector<AssetJob> desktopIconJobs();

} // namespace assetgen
