#pragma once
// The one gateway for advertisements and analytics events. Lives for the whole run.

#include "ads/AdConfig.h"
#include "ads/IAd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
}

class AdMgr : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Panel shown when a rewarded ad fails.
    platform::GameObject* rewardAdFailed = nullptr;
    /// Closes that panel.
    platform::Button* closeRewardAsFailed = nullptr;

    /// The registered manager; empty until the first one wakes.
    static inline platform::Ref<AdMgr> Instance;
    /// Makes the adapter at start-up; tests swap in their own.
    static inline std::function<std::unique_ptr<IAd>()> adapterFactory;
    /// The mediation platform's short name sent as "ad_platform".
    static constexpr const char* kAdPlatform = "HouseAds";

    AdMgr() = default;
    AdMgr(const AdMgr& other);

    void Awake() override;
    void Start() override;

    /// Sends an analytics event without parameters; dropped until analytics is ready.
    void FireEvent(const std::string& content);
    /// Offers an interstitial; the action runs exactly once, after the ad or at once.
    void OnInterstitialView(platform::Action onShowAdCompleted);
    /// Shows a rewarded ad; success when rewarded, failure when none is ready or it fails to show.
    void OnRewardView(platform::Action onRewardSuccess, platform::Action onRewardFail);
    /// Offers an app-open ad; the action runs when it is hidden or at once when none shows.
    void ShowAdIfReady(platform::Action onHiddentAppOpenAds);
    /// A rewarded ad is loaded.
    [[nodiscard]] bool IsRewardReady() const;
    [[nodiscard]] bool IsAppOpenAdsReady() const;
    /// Shows (true) or hides (false) the banner.
    void OnBannerView(bool show);
    void setRemoveAd(bool isRemoveAds);
    /// Runs `callback` after `time` seconds of game time, unless the manager is gone by then.
    void CallDeLayAction(float time, platform::Action callback);

    // --- adapter notifications ------------------------------------------------------------
    void OnAppOpen();
    void OnInter();
    void OnRewardSuccess();
    void OnRewardFail();

    /// The analytics client reported itself ready.
    [[nodiscard]] bool analyticsInitialized() const { return analyticsReady_->load(); }
    /// The adapter, for tests and tools; may be empty.
    [[nodiscard]] IAd* adapter() const { return _ad.get(); }
    [[nodiscard]] float timeShowAd() const { return _timeShowAd; }
    [[nodiscard]] int timeDelayAds() const { return _timeDelayAds; }
    /// The "AdConfig" asset as the manager read it at start (nullptr when it could not): the
    /// adapter takes it from here rather than reading (and warning about) it a second time.
    [[nodiscard]] const AdConfig* adConfig() const { return _config ? &*_config : nullptr; }

private:
    void InitAds(bool removeAds);
    void InitAnalytics();
    [[nodiscard]] bool gapAllows() const;
    // An ad was shown now: the next waits out the gap from here.
    void stampShown();
    platform::Routine DelayAction(float time, platform::Action callback);
    static void handleRevenue(const platform::AdInfo& info);

    std::unique_ptr<IAd> _ad;
    float _timeShowAd = -1.0f;
    int _timeDelayAds = 0;
    std::optional<AdConfig> _config;
    platform::Action _onInter;
    platform::Action _onOpenAd;
    platform::Action _onRewardSuccess;
    platform::Action _onRewardFail;
    platform::AdInfoAction _onRevenuePaid;
    bool _removeAds = false;
    // Set from the analytics worker thread, hence shared and atomic.
    std::shared_ptr<std::atomic<bool>> analyticsReady_ = std::make_shared<std::atomic<bool>>(false);
};
