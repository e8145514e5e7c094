#pragma once

#include <string>
#include <string_view>

namespace platform {

// The ad-revenue attribution tracker: each paid impression becomes one JSON line in
// ad_revenue.jsonl in the data directory. Main thread only.
class AttributionTracker {
public:
    // One paid ad impression.
    struct AdRevenueRecord {
        std::string source;
        double revenue = 0.0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    // The source identifier of the built-in house-ads network.
    static constexpr std::string_view kHouseAdsSource = "house_ads_sdk";

    // Appends the record as {"source", "revenue", "currency", "network", "unit", "placement"};
    // false (and one line on stderr) when it cannot be stored. Never throws.
    static bool trackAdRevenue(const AdRevenueRecord& record) noexcept;
};

} // namespace platform
