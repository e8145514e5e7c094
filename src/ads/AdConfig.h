#pragma once
// The advertisement configuration asset "AdConfig": the gap between full-screen ads, the
// SDK key and the ad unit identifiers, plus the built-in network's own settings.

#include <optional>
#include <string>

class AdConfig {
public:
    /// Reads the asset by name; nullopt (with one line on stderr) when it is missing or broken.
    [[nodiscard]] static std::optional<AdConfig> Load();

    [[nodiscard]] int AdDelay() const { return AdTimeDelay; }
    [[nodiscard]] const std::string& AndroidBanner() const { return Android_Banner; }
    [[nodiscard]] const std::string& AndroidInter() const { return Android_Inter; }
    [[nodiscard]] const std::string& AndroidReward() const { return Android_Reward; }
    [[nodiscard]] const std::string& AndroidAppOpenAds() const { return Android_AppOpenAds; }
    [[nodiscard]] const std::string& IOSBanner() const { return IOS_Banner; }
    [[nodiscard]] const std::string& IOSInter() const { return IOS_Inter; }
    [[nodiscard]] const std::string& IOSReward() const { return IOS_Reward; }
    [[nodiscard]] const std::string& IOSAppOpenAds() const { return IOS_AppOpenAds; }

    /// Fills the unit identifiers the adapter uses and the SDK key.
    void OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward, std::string& appopen,
                           std::string& key) const;

    /// The gap between full-screen ads when the asset gives none or a broken one.
    static constexpr int kDefaultTimeDelay = 30;

    int AdTimeDelay = kDefaultTimeDelay;
    std::string MediationSDKKey;
    std::string Android_Banner;
    std::string Android_Inter;
    std::string Android_Reward;
    std::string Android_AppOpenAds;
    std::string IOS_Banner;
    std::string IOS_Inter;
    std::string IOS_Reward;
    std::string IOS_AppOpenAds;

    // The built-in ad network's settings.
    double HouseAds_LoadLatency = 1.0;
    double HouseAds_FillRate = 1.0;
    double HouseAds_RewardedWatchSeconds = 5.0;
    double HouseAds_HeadlessAutoClose = 3.0;
};
