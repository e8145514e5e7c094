#pragma once
// The ad-network adapter: the only code that talks to the ad network. It loads the four ad
// formats, reloads each full-screen ad after it is shown, retries failed loads with
// exponential back-off and turns the network's events into the ad manager's callbacks.

#include "ads/IAd.h"
#include "platform/core/Ref.h"
#include "platform/services/HouseAdNetwork.h"

#include <string>

class MediationAds : public IAd, public platform::Trackable {
public:
    MediationAds() = default;
    MediationAds(const MediationAds&) = delete;
    MediationAds& operator=(const MediationAds&) = delete;

    /// Makes the ad manager create this adapter at start-up.
    static void install();

    // --- IAd ------------------------------------------------------------------------------------
    /// Reads "AdConfig", subscribes to the network's initialisation and starts it.
    void OnInit(bool isremoveads, platform::Action onAppOpenAd, platform::Action onInter,
                platform::Action onRewardSuccess, platform::Action onRewardFail,
                platform::AdInfoAction onRevenuePaid, platform::Action onCompleteInitAd) override;
    [[nodiscard]] bool IsRewardReady() override;
    [[nodiscard]] bool IsInterReady() override;
    void OnShowInter() override;
    void OnShowBanner() override;
    void OnShowReward() override;
    void OnShowAppOpenAds() override;
    void OnHideBanner() override;
    /// False while any full-screen ad is on screen.
    [[nodiscard]] bool IsAppOpenAdsReady() override;

    // --- per format -------------------------------------------------------------------------------
    /// Subscribes to the app-open events and loads the first app-open ad.
    void InitializeAppOpen(platform::Action OnHidden, platform::AdInfoAction OnRevenuePaid);
    /// Subscribes to the interstitial events and loads the first interstitial.
    void InitializeInterstitialAds(platform::Action onHiddentCallBack, platform::AdInfoAction OnRevenuePaid);
    void LoadInterstitial();
    /// Subscribes to the rewarded events and loads the first rewarded ad.
    void InitializeRewardedAds(platform::Action OnSuccess, platform::Action OnFail,
                               platform::AdInfoAction OnRevenuePaid);
    /// Loads a rewarded ad unless one is ready already.
    void LoadRewardedAd();
    /// Creates the banner at the bottom centre; it shows only through OnShowBanner.
    void InitializeBannerAds(platform::AdInfoAction OnRevenuePaid);

    /// A full-screen ad is on screen.
    [[nodiscard]] bool showingAds() const { return isShowingAds; }
    /// The network this adapter talks to; nullptr before OnInit or once it is gone.
    [[nodiscard]] platform::HouseAdNetwork* network() const { return network_.get(); }

private:
    void OnSdkInitialized();
    void LoadAppOpen();
    void SubscribeInterstitial(platform::HouseAdNetwork& net, platform::Action onHiddentCallBack,
                               platform::AdInfoAction OnRevenuePaid);
    void SubscribeRewarded(platform::HouseAdNetwork& net, platform::Action OnSuccess, platform::Action OnFail,
                           platform::AdInfoAction OnRevenuePaid);
    // Counts a failed load and loads again after 2^min(6, count) seconds of game time.
    void RetryAfterFailure(int& counter, void (MediationAds::*load)());
    // Runs a step after a delay through the ad manager; skipped when there is none.
    static void Later(float seconds, platform::Action step);
    static void Log(const char* line);

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AppOpenAdUnitId;
    bool isShowingAds = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appopenRetryAttempt = 0;

    // What OnInit was given, for the initialised handler.
    bool removeAds_ = false;
    platform::Action onAppOpenAd_;
    platform::Action onInter_;
    platform::Action onRewardSuccess_;
    platform::Action onRewardFail_;
    platform::AdInfoAction onRevenuePaid_;
    platform::Ref<platform::HouseAdNetwork> network_;
};
