#include "ads/AdConfig.h"

#include "platform/storage/Resources.h"

#include <cstdio>

namespace {

template <class T> void read(const nlohmann::ordered_json& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        std::fprintf(stderr, "AdConfig: \"%s\" has the wrong type; keeping %s\n", key, "its default");
    }
}

} // namespace

std::optional<AdConfig> AdConfig::Load() {
    std::optional<nlohmann::ordered_json> json = platform::Resources::loadConfig("AdConfig");
    if (!json || !json->is_object()) {
        if (json) std::fprintf(stderr, "AdConfig: the asset is not a JSON object\n");
        return std::nullopt;
    }
    AdConfig c;
    read(*json, "AdTimeDelay", c.AdTimeDelay);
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
    banner = Android_Banner;
    inter = Android_Inter;
    reward = Android_Reward;
    appopen = Android_AppOpenAds;
    key = MediationSDKKey;
}
