/*
 * Writes one ad impression's revenue as a JSON line in the data directory. A failed append and a
 * thrown standard exception both end in one stderr line and false, so the caller has one result to
 * test.
 */
#include "platform/services/AttributionTracker.h"

#include "platform/storage/Storage.h"

#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

namespace platform {

bool AttributionTracker::trackAdRevenue(const AdRevenueRecord& record) noexcept {
    try {
        nlohmann::ordered_json line;
        line["source"] = record.source;
        line["revenue"] = record.revenue;
        line["currency"] = record.currency;
        line["network"] = record.network;
        line["unit"] = record.unit;
        line["placement"] = record.placement;
        // Invalid UTF-8 is replaced, because dump() would otherwise throw and the record would be
        // lost.
        const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        std::string error;
        if (Storage::appendLine(Storage::dataDirectory() / "ad_revenue.jsonl", text, &error)) return true;
        std::fprintf(stderr, "pawhouse: ad revenue not stored: %s\n", error.c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pawhouse: ad revenue not stored: %s\n", failure.what());
    }
    return false;
}

} // namespace platform
