/*
 * Produces AdConfig.json: text builds the JSON and job wraps it as bytes for the asset generator.
 * The asset test repeats the key order and the numbers, so a change here needs one there.
 */
#include "AdConfigWriter.h"

#include <nlohmann/json.hpp>

namespace assetgen {

std::string AdConfigWriter::text() {
    // ordered_json writes members in the order they are assigned below; plain json would sort them
    // by key.
    nlohmann::ordered_json config;
    config["AdTimeDelay"] = 30;
    config["MediationSDKKey"] = "pawhouse-house-ads-key";
    config["Android_Banner"] = "pawhouse-android-banner";
    config["Android_Inter"] = "pawhouse-android-interstitial";
    config["Android_Reward"] = "pawhouse-android-rewarded";
    config["Android_AppOpenAds"] = "pawhouse-android-app-open";
    config["IOS_Banner"] = "pawhouse-ios-banner";
    config["IOS_Inter"] = "pawhouse-ios-interstitial";
    config["IOS_Reward"] = "pawhouse-ios-rewarded";
    config["IOS_AppOpenAds"] = "pawhouse-ios-app-open";
    // The house network answers every load after a short, fake network delay.
    config["HouseAds_LoadLatency"] = 1.0;
    config["HouseAds_FillRate"] = 1.0;
    config["HouseAds_RewardedWatchSeconds"] = 5.0;
    config["HouseAds_HeadlessAutoClose"] = 3.0;
    return config.dump(2) + "\n";
}

AssetJob AdConfigWriter::job() {
    // The text is built when the function is called, not when the job is created.
    return {"AdConfig.json", [] {
                const std::string json = text();
                return std::vector<std::uint8_t>(json.begin(), json.end());
            }};
}

} // namespace assetgen
