/*
 * Connects the ad manager's callbacks to the ad network. OnInit stores the callbacks, takes the
 * configuration and starts the network; the network's initialised event then subscribes to each
 * format and loads its first ad. From there events keep the cycle going: a loaded ad clears its
 * format's retry count, a failed load is tried again after a growing wait, and a hidden
 * full-screen ad is followed by a new load. The three full-screen formats share one isShowingAds
 * flag, while each has its own retry count. Delays run through the AdMgr instance, so they depend
 * on one being there.
 */
#include "ads/MediationAds.h"

#include "ads/AdConfig.h"
#include "ads/AdMgr.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

using platform::Action;
using platform::AdInfo;
using platform::AdInfoAction;
using platform::HouseAdFormat;

namespace {

// The start-up delay of the interstitial, banner and rewarded ads, in seconds of game time.
constexpr float kDeferredFormatsDelay = 3.0f;
// Caps the back-off at 2^6 = 64 seconds, and also keeps the shift in RetryAfterFailure small
// however long loads go on failing.
constexpr int kMaxBackOffExponent = 6;

} // namespace

// Only sets the factory; no adapter exists until the factory is called, so this has to run before
// the manager starts up.
void MediationAds::install() {
    AdMgr::adapterFactory = [] { return std::make_unique<MediationAds>(); };
}

void MediationAds::Log(const char* line) { std::fprintf(stderr, "%s\n", line); }

// The step is dropped without notice when no manager is registered, so callers can't count on it
// running.
void MediationAds::Later(float seconds, Action step) {
    if (AdMgr* mgr = AdMgr::Instance.get()) mgr->CallDeLayAction(seconds, std::move(step));
}

void MediationAds::OnInit(bool isremoveads, Action onAppOpenAd, Action onInter, Action onRewardSuccess,
                          Action onRewardFail, AdInfoAction onRevenuePaid, Action onCompleteInitAd) {
    // Everything is stored before the network starts, because OnSdkInitialized takes no arguments
    // and reads these members, possibly much later.
    removeAds_ = isremoveads;
    onAppOpenAd_ = std::move(onAppOpenAd);
    onInter_ = std::move(onInter);
    onRewardSuccess_ = std::move(onRewardSuccess);
    onRewardFail_ = std::move(onRewardFail);
    onRevenuePaid_ = std::move(onRevenuePaid);

    // The manager has read the asset already; read it here only for an adapter on its own.
    const AdMgr* mgr = AdMgr::Instance.get();
    // Works on a copy of the manager's configuration, so the manager's own stays as it was read.
    std::optional<AdConfig> config =
        mgr && mgr->adConfig() ? std::optional<AdConfig>(*mgr->adConfig()) : AdConfig::Load();
    // Without a configuration or an engine network_ stays empty, and the load, show and ready
    // methods below then do nothing or answer false.
    if (config && platform::Engine::exists()) {
        config->OnChangeAdsConfig(BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitId,
                                  SdkKey);
        platform::HouseAdNetwork& net = platform::HouseAdNetwork::of(platform::Engine::current());
        net.configure({config->HouseAds_LoadLatency, config->HouseAds_FillRate,
                       config->HouseAds_RewardedWatchSeconds, config->HouseAds_HeadlessAutoClose});
        network_ = &net;
        // Subscribed before initialize() is called, so that the event can't be missed even if it
        // is raised during that call.
        net.initialized.add(lifeToken(), platform::ifAlive(this, &MediationAds::OnSdkInitialized));
        net.setSdkKey(SdkKey);
        net.initialize();
    }
    // Runs in every case, also without a configuration, and doesn't wait for the network: it means
    // that OnInit is done, not that ads can be shown.
    if (onCompleteInitAd) onCompleteInitAd();
}

void MediationAds::OnSdkInitialized() {
    // With ads removed, rewarded ads are the only format set up, and at once. The other formats
    // are never subscribed or loaded, so they never become ready through this adapter.
    if (removeAds_) {
        InitializeRewardedAds(onRewardSuccess_, onRewardFail_, onRevenuePaid_);
        return;
    }
    Log("Load Ads");
    InitializeAppOpen(onAppOpenAd_, onRevenuePaid_);
    // App-open starts loading first and the other three follow 3 seconds later. The callbacks are
    // read from the members when the delay ends, and ifAlive covers an adapter destroyed in the
    // meantime.
    Later(kDeferredFormatsDelay, platform::ifAlive(this, [](MediationAds& ads) {
              ads.InitializeInterstitialAds(ads.onInter_, ads.onRevenuePaid_);
              ads.InitializeBannerAds(ads.onRevenuePaid_);
              ads.InitializeRewardedAds(ads.onRewardSuccess_, ads.onRewardFail_, ads.onRevenuePaid_);
          }));
}

// Each format passes its own counter and load method, so a failing format doesn't lengthen
// another's wait. The counter goes back to 0 only in that format's loaded handler.
void MediationAds::RetryAfterFailure(int& counter, void (MediationAds::*load)()) {
    ++counter;
    // The counter is raised first, so the waits run 2, 4, 8, 16, 32, 64 seconds: a first failure
    // gives 1 << 1 = 2, and a seventh gives 1 << min(6, 7) = 64 again.
    const float wait = static_cast<float>(1 << std::min(kMaxBackOffExponent, counter));
    try {
        Later(wait, platform::ifAlive(this, load));
    } catch (const std::exception&) {
        // A retry that cannot be scheduled is dropped; the next show or start-up loads again.
    }
}

// --- app-open ---------------------------------------------------------------------------------------

void MediationAds::InitializeAppOpen(Action OnHidden, AdInfoAction OnRevenuePaid) {
    platform::HouseAdNetwork* net = network();
    if (!net) return;
    platform::HouseAdEvents& ev = net->events(HouseAdFormat::AppOpen);
    ev.revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
        if (OnRevenuePaid) OnRevenuePaid(info);
    });
    ev.hidden.add(lifeToken(), platform::ifAlive(this, [OnHidden](MediationAds& ads, const AdInfo&) {
                      // Cleared before the callback runs, so that code called from it already sees
                      // no ad on screen.
                      ads.isShowingAds = false;
                      // The handler may tear this component down: load again only while it lives.
                      const platform::Ref<MediationAds> self(ads);
                      // OnHidden is the lambda's own copy, and nothing of the adapter may be
                      // touched after this call without asking the Ref.
                      if (OnHidden) OnHidden();
                      if (self) self->LoadAppOpen();
                  }));
    ev.loaded.add(lifeToken(), platform::ifAlive(this, [](MediationAds& ads, const std::string&) {
                      ads.appopenRetryAttempt = 0;
                  }));
    ev.loadFailed.add(lifeToken(),
                      platform::ifAlive(this, [](MediationAds& ads, const std::string&, const std::string&) {
                          ads.RetryAfterFailure(ads.appopenRetryAttempt, &MediationAds::LoadAppOpen);
                      }));
    // Comes after the subscriptions, so the outcome of the very first load already reaches the
    // handlers above.
    LoadAppOpen();
}

void MediationAds::LoadAppOpen() {
    if (platform::HouseAdNetwork* net = network()) net->loadAd(HouseAdFormat::AppOpen, AppOpenAdUnitId);
}

// The flag covers interstitial and rewarded ads too, so an app-open ad is not offered on top of
// either, even when one is loaded.
bool MediationAds::IsAppOpenAdsReady() {
    if (isShowingAds) return false;
    platform::HouseAdNetwork* net = network();
    return net && net->isReady(HouseAdFormat::AppOpen, AppOpenAdUnitId);
}

void MediationAds::OnShowAppOpenAds() {
    isShowingAds = true;
    if (platform::HouseAdNetwork* net = network()) net->showAd(HouseAdFormat::AppOpen, AppOpenAdUnitId);
}

// --- interstitial -----------------------------------------------------------------------------------

void MediationAds::InitializeInterstitialAds(Action onHiddentCallBack, AdInfoAction OnRevenuePaid) {
    if (platform::HouseAdNetwork* net = network())
        SubscribeInterstitial(*net, std::move(onHiddentCallBack), std::move(OnRevenuePaid));
    Log("Load Inter");
    LoadInterstitial();
}

void MediationAds::SubscribeInterstitial(platform::HouseAdNetwork& net, Action onHiddentCallBack,
                                         AdInfoAction OnRevenuePaid) {
    platform::HouseAdEvents& ev = net.events(HouseAdFormat::Interstitial);
    ev.loaded.add(lifeToken(), platform::ifAlive(this, [](MediationAds& ads, const std::string&) {
                      ads.interstitialRetryAttempt = 0;
                  }));
    ev.loadFailed.add(
        lifeToken(), platform::ifAlive(this, [](MediationAds& ads, const std::string&, const std::string&) {
            ads.RetryAfterFailure(ads.interstitialRetryAttempt, &MediationAds::LoadInterstitial);
        }));
    // A display failure is treated like a close.
    auto closed = platform::ifAlive(this, [onHiddentCallBack](MediationAds& ads) {
        // Same order as for app-open: clear the flag, run the callback, then load only if the
        // adapter outlived it.
        ads.isShowingAds = false;
        const platform::Ref<MediationAds> self(ads);
        if (onHiddentCallBack) onHiddentCallBack();
        if (self) self->LoadInterstitial();
    });
    // Both events end in the same handler, so whoever waits for the interstitial to end is called
    // back even when it could not be displayed. Each subscription holds its own copy of the
    // handler.
    ev.displayFailed.add(lifeToken(), [closed](const AdInfo&, const std::string&) { closed(); });
    ev.hidden.add(lifeToken(), [closed](const AdInfo&) { closed(); });
    ev.revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
        if (OnRevenuePaid) OnRevenuePaid(info);
    });
}

void MediationAds::LoadInterstitial() {
    if (platform::HouseAdNetwork* net = network())
        net->loadAd(HouseAdFormat::Interstitial, InterstitialAdUnitId);
}

bool MediationAds::IsInterReady() {
    platform::HouseAdNetwork* net = network();
    return net && net->isReady(HouseAdFormat::Interstitial, InterstitialAdUnitId);
}

void MediationAds::OnShowInter() {
    // Set before showAd, so that a close or display failure reported during that call can clear it
    // and isn't overwritten afterwards.
    isShowingAds = true;
    if (platform::HouseAdNetwork* net = network())
        net->showAd(HouseAdFormat::Interstitial, InterstitialAdUnitId);
}

// --- rewarded ---------------------------------------------------------------------------------------

void MediationAds::InitializeRewardedAds(Action OnSuccess, Action OnFail, AdInfoAction OnRevenuePaid) {
    Log("On Init Reward ads");
    if (platform::HouseAdNetwork* net = network())
        SubscribeRewarded(*net, std::move(OnSuccess), std::move(OnFail), std::move(OnRevenuePaid));
    Log("Load reward");
    LoadRewardedAd();
}

// The outcome is split over three events: rewardReceived reports success, displayFailed reports
// failure, and hidden reports neither and only prepares the next ad.
void MediationAds::SubscribeRewarded(platform::HouseAdNetwork& net, Action OnSuccess, Action OnFail,
                                     AdInfoAction OnRevenuePaid) {
    platform::HouseAdEvents& ev = net.events(HouseAdFormat::Rewarded);
    ev.loaded.add(lifeToken(), platform::ifAlive(this, [](MediationAds& ads, const std::string&) {
                      ads.rewardedRetryAttempt = 0;
                  }));
    ev.loadFailed.add(lifeToken(),
                      platform::ifAlive(this, [](MediationAds& ads, const std::string&, const std::string&) {
                          ads.RetryAfterFailure(ads.rewardedRetryAttempt, &MediationAds::LoadRewardedAd);
                      }));
    ev.displayFailed.add(
        lifeToken(), platform::ifAlive(this, [OnFail](MediationAds& ads, const AdInfo&, const std::string&) {
            ads.isShowingAds = false;
            const platform::Ref<MediationAds> self(ads);
            // OnFail may destroy the adapter, hence the Ref taken before it and checked after it.
            if (OnFail) OnFail();
            if (self) self->LoadRewardedAd();
        }));
    // No callback runs between the two steps here, so this handler needs no Ref to guard the load.
    ev.hidden.add(lifeToken(), platform::ifAlive(this, [](MediationAds& ads, const AdInfo&) {
                      ads.isShowingAds = false;
                      ads.LoadRewardedAd();
                  }));
    // Leaves isShowingAds alone, because a reward doesn't mean that the ad has left the screen;
    // the hidden handler clears the flag.
    ev.rewardReceived.add(lifeToken(), [OnSuccess](const AdInfo&) {
        if (OnSuccess) OnSuccess();
    });
    ev.revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
        if (OnRevenuePaid) OnRevenuePaid(info);
    });
}

void MediationAds::LoadRewardedAd() {
    // A ready ad is kept rather than requested again. This matters because the load is reached
    // from start-up, retries, closes and display failures alike.
    if (IsRewardReady()) return;
    if (platform::HouseAdNetwork* net = network()) net->loadAd(HouseAdFormat::Rewarded, RewardedAdUnitId);
}

bool MediationAds::IsRewardReady() {
    platform::HouseAdNetwork* net = network();
    return net && net->isReady(HouseAdFormat::Rewarded, RewardedAdUnitId);
}

void MediationAds::OnShowReward() {
    isShowingAds = true;
    if (platform::HouseAdNetwork* net = network()) net->showAd(HouseAdFormat::Rewarded, RewardedAdUnitId);
}

// --- banner -------------------------------------------------------------------------------------------

void MediationAds::InitializeBannerAds(AdInfoAction OnRevenuePaid) {
    // Unlike the full-screen formats, the banner gets no load, failure or hidden handlers here and
    // never touches isShowingAds.
    if (platform::HouseAdNetwork* net = network()) {
        net->events(HouseAdFormat::Banner).revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
            if (OnRevenuePaid) OnRevenuePaid(info);
        });
        // The banner is created first, as the two settings after it refer to it by the same unit
        // id.
        net->createBanner(BannerAdUnitId, platform::BannerPosition::BottomCenter);
        net->setBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
        net->setBannerBackgroundColor(BannerAdUnitId, platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    Log("Load Banner");
}

void MediationAds::OnShowBanner() {
    if (platform::HouseAdNetwork* net = network()) net->showBanner(BannerAdUnitId);
}

void MediationAds::OnHideBanner() {
    if (platform::HouseAdNetwork* net = network()) net->hideBanner(BannerAdUnitId);
}
