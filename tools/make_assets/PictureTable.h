#pragma once

#include "AssetJobs.h"
#include "Canvas.h"

#include <span>
#include <string_view>
#include <vector>

namespace assetgen {

// One generated picture: its path below the output folder (without ".png"), its size and
// the function that draws it.
struct PictureEntry {
    std::string_view path;
    int width;
    int height;
    void (*draw)(Canvas&);
};

// One job per picture of the table, each drawing it as <path>.png.
[[nodiscard]] std::vector<AssetJob> pictureJobs(std::span<const PictureEntry> table);

} // namespace assetgen
