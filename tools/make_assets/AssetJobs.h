#pragma once

#include "AssetWriter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// One file to generate: where it goes below the output folder and how to make its bytes.
// Jobs share nothing, so they may run side by side.
struct AssetJob {
    std::string path;
    std::function<std::vector<std::uint8_t>()> make;
};

// Makes every job's bytes on a few threads, then writes the files in the order given. The
// first failure (of a job or of a write) is thrown after all threads have stopped.
void runJobs(const std::vector<AssetJob>& jobs, AssetWriter& writer);

} // namespace assetgen
