/*
 * Loads the advertisement settings from a JSON asset into an object that already holds defaults. A
 * bad entry therefore costs only its own setting, and the load as a whole fails only when there is
 * no JSON object to read. The gap between ads has its own reader because its number is also
 * range-checked.
 */
#include "ads/AdConfig.h"

#include "platform/storage/Resources.h"

#include <algorithm>
#include <cstdio>

namespace {

// A missing key leaves `out` untouched. So does a wrong type, because the conversion throws before
// the assignment takes place.
template <class T> void read(const nlohmann::ordered_json& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        std::fprintf(stderr, "AdConfig: \"%s\" has the wrong type; keeping %s\n", key, "its default");
    }
}

// The gap in whole seconds, brought into [0, an hour]: a text, a negative or a huge number must
// not turn the gap off (or overflow the conversion to int).
void readDelay(const nlohmann::ordered_json& json, int& out) {
    auto it = json.find("AdTimeDelay");
    if (it == json.end()) return;
    constexpr double kHour = 3600.0;
    if (!it->is_number()) {
        std::fprintf(stderr, "AdConfig: \"AdTimeDelay\" is not a number; using %d\n",
                     AdConfig::kDefaultTimeDelay);
        out = AdConfig::kDefaultTimeDelay;
        return;
    }
    const double value = it->get<double>();
    // Clamping happens while the value is still a double: 1e12 becomes 3600 and -5 becomes 0. A
    // value of 12.7 passes unchanged and the cast below cuts it to 12.
    const double fixed = std::clamp(value, 0.0, kHour);
    if (fixed != value)
        std::fprintf(stderr, "AdConfig: \"AdTimeDelay\" = %g is out of range; using %g\n", value, fixed);
    out = static_cast<int>(fixed);
}

} // namespace

std::optional<AdConfig> AdConfig::Load() {
    std::optional<nlohmann::ordered_json> json = platform::Resources::loadConfig("AdConfig");
    // The object check comes first because the readers below look entries up by key.
    if (!json || !json->is_object()) {
        if (json) std::fprintf(stderr, "AdConfig: the asset is not a JSON object\n");
        return std::nullopt;
    }
    AdConfig c;
    readDelay(*json, c.AdTimeDelay);
    read(*json, "MediationSDKKey", c.MediationSDKKey);
    read(*json, "Android_Banner", c.Android_Banner);
    read(*json, "Android_Inter", c.Android_Inter);
    read(*json, "Android_Reward", c.Android_Reward);
    read(*json, "Android_AppOpenAds", c.Android_AppOpenAds);
    read(*json, "IOS_Banner", c.IOS_Banner);
    read(*json, "IOS_Inter", c.IOS_Inter);
    read(*json, "IOS_Reward", c.IOS_Reward);
    read(*json, "IOS_AppOpenAds", c.IOS_AppOpenAds);
    read(*json, "HouseAds_LoadLatency", c.HouseAds_LoadLatency);
    read(*json, "HouseAds_FillRate", c.HouseAds_FillRate);
    read(*json, "HouseAds_RewardedWatchSeconds", c.HouseAds_RewardedWatchSeconds);
    read(*json, "HouseAds_HeadlessAutoClose", c.HouseAds_HeadlessAutoClose);
    return c;
}

void AdConfig::OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward,
                                 std::string& appopen, std::string& key) const {
    // Hands out the Android identifiers; the iOS ones are reached through their getters.
    banner = Android_Banner;
    inter = Android_Inter;
    reward = Android_Reward;
    appopen = Android_AppOpenAds;
    key = MediationSDKKey;
}
