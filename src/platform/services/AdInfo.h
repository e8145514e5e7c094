#pragma once
// What the ad network reports about one paid impression.

#include <functional>
#include <string>

namespace platform {

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string placement;
    /// Revenue of the impression in US dollars.
    double revenue = 0.0;
};

/// An action that takes the ad information of an impression.
using AdInfoAction = std::function<void(const AdInfo&)>;

} // namespace platform
