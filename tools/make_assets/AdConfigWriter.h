#pragma once

#include "AssetJobs.h"

#include <string>

namespace assetgen {

// The advertisement configuration asset "AdConfig": ad unit identifiers for both mobile
// platforms, the mediation key, the minimum gap between full-screen ads, and the settings of
// the built-in house-ad network.
class AdConfigWriter {
public:
    // The asset as pretty-printed JSON text, members in a fixed order.
    [[nodiscard]] static std::string text();
    // The job that writes it as AdConfig.json.
    [[nodiscard]] static AssetJob job();
};

} // namespace assetgen
