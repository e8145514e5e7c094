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
constexpr int kMaxBackOffExponent = 6;

} // namespace

void MediationAds::install() {
    AdMgr::adapterFactory = [] { return std::make_unique<MediationAds>(); };
}

void MediationAds::Log(const char* line) { std::fprintf(stderr, "%s\n", line); }

void MediationAds::Later(float seconds, Action step) {
    if (AdMgr* mgr = AdMgr::Instance.get()) mgr->CallDeLayAction(seconds, std::move(step));
}

void MediationAds::OnInit(bool isremoveads, Action onAppOpenAd, Action onInter, Action onRewardSuccess,
                          Action onRewardFail, AdInfoAction onRevenuePaid, Action onCompleteInitAd) {
    removeAds_ = isremoveads;
    onAppOpenAd_ = std::move(onAppOpenAd);
    onInter_ = std::move(onInter);
    onRewardSuccess_ = std::move(onRewardSuccess);
    onRewardFail_ = std::move(onRewardFail);
    onRevenuePaid_ = std::move(onRevenuePaid);

    // The manager has read the asset already; read it here only for an adapter on its own.
    const AdMgr* mgr = AdMgr::Instance.get();
    std::optional<AdConfig> config =
        mgr && mgr->adConfig() ? std::optional<AdConfig>(*mgr->adConfig()) : AdConfig::Load();
    if (config && platform::Engine::exists()) {
        config->OnChangeAdsConfig(BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitId,
                                  SdkKey);
        platform::HouseAdNetwork& net = platform::HouseAdNetwork::of(platform::Engine::current());
        net.configure({config->HouseAds_LoadLatency, config->HouseAds_FillRate,
                       config->HouseAds_RewardedWatchSeconds, config->HouseAds_HeadlessAutoClose});
        network_ = &net;
        platform::Ref<MediationAds> self(this);
        net.initialized.add(lifeToken(), [self] {
            if (self) self->OnSdkInitialized();
        });
        net.setSdkKey(SdkKey);
        net.initialize();
    }
    if (onCompleteInitAd) onCompleteInitAd();
}

void MediationAds::OnSdkInitialized() {
    if (removeAds_) {
        InitializeRewardedAds(onRewardSuccess_, onRewardFail_, onRevenuePaid_);
        return;
    }
    Log("Load Ads");
    InitializeAppOpen(onAppOpenAd_, onRevenuePaid_);
    platform::Ref<MediationAds> self(this);
    Later(kDeferredFormatsDelay, [self] {
        if (!self) return;
        self->InitializeInterstitialAds(self->onInter_, self->onRevenuePaid_);
        self->InitializeBannerAds(self->onRevenuePaid_);
        self->InitializeRewardedAds(self->onRewardSuccess_, self->onRewardFail_, self->onRevenuePaid_);
    });
}

void MediationAds::RetryAfterFailure(int& counter, void (MediationAds::*load)()) {
    ++counter;
    const float wait = static_cast<float>(1 << std::min(kMaxBackOffExponent, counter));
    try {
        platform::Ref<MediationAds> self(this);
        Later(wait, [self, load] {
            if (self) (self.get()->*load)();
        });
    } catch (const std::exception&) {
        // A retry that cannot be scheduled is dropped; the next show or start-up loads again.
    }
}

// --- app-open ---------------------------------------------------------------------------------------

void MediationAds::InitializeAppOpen(Action OnHidden, AdInfoAction OnRevenuePaid) {
    platform::HouseAdNetwork* net = network();
    if (!net) return;
    platform::HouseAdEvents& ev = net->events(HouseAdFormat::AppOpen);
    platform::Ref<MediationAds> self(this);
    ev.revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
        if (OnRevenuePaid) OnRevenuePaid(info);
    });
    ev.hidden.add(lifeToken(), [self, OnHidden](const AdInfo&) {
        if (!self) return;
        self->isShowingAds = false;
        if (OnHidden) OnHidden();
        if (self) self->LoadAppOpen();
    });
    ev.loaded.add(lifeToken(), [self](const std::string&) {
        if (self) self->appopenRetryAttempt = 0;
    });
    ev.loadFailed.add(lifeToken(), [self](const std::string&, const std::string&) {
        if (self) self->RetryAfterFailure(self->appopenRetryAttempt, &MediationAds::LoadAppOpen);
    });
    LoadAppOpen();
}

void MediationAds::LoadAppOpen() {
    if (platform::HouseAdNetwork* net = network()) net->loadAd(HouseAdFormat::AppOpen, AppOpenAdUnitId);
}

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
    platform::Ref<MediationAds> self(this);
    ev.loaded.add(lifeToken(), [self](const std::string&) {
        if (self) self->interstitialRetryAttempt = 0;
    });
    ev.loadFailed.add(lifeToken(), [self](const std::string&, const std::string&) {
        if (self) self->RetryAfterFailure(self->interstitialRetryAttempt, &MediationAds::LoadInterstitial);
    });
    // A display failure is treated like a close.
    auto closed = [self, onHiddentCallBack] {
        if (!self) return;
        self->isShowingAds = false;
        if (onHiddentCallBack) onHiddentCallBack();
        if (self) self->LoadInterstitial();
    };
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

void MediationAds::SubscribeRewarded(platform::HouseAdNetwork& net, Action OnSuccess, Action OnFail,
                                     AdInfoAction OnRevenuePaid) {
    platform::HouseAdEvents& ev = net.events(HouseAdFormat::Rewarded);
    platform::Ref<MediationAds> self(this);
    ev.loaded.add(lifeToken(), [self](const std::string&) {
        if (self) self->rewardedRetryAttempt = 0;
    });
    ev.loadFailed.add(lifeToken(), [self](const std::string&, const std::string&) {
        if (self) self->RetryAfterFailure(self->rewardedRetryAttempt, &MediationAds::LoadRewardedAd);
    });
    ev.displayFailed.add(lifeToken(), [self, OnFail](const AdInfo&, const std::string&) {
        if (!self) return;
        self->isShowingAds = false;
        if (OnFail) OnFail();
        if (self) self->LoadRewardedAd();
    });
    ev.hidden.add(lifeToken(), [self](const AdInfo&) {
        if (!self) return;
        self->isShowingAds = false;
        self->LoadRewardedAd();
    });
    ev.rewardReceived.add(lifeToken(), [OnSuccess](const AdInfo&) {
        if (OnSuccess) OnSuccess();
    });
    ev.revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
        if (OnRevenuePaid) OnRevenuePaid(info);
    });
}

void MediationAds::LoadRewardedAd() {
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
    if (platform::HouseAdNetwork* net = network()) {
        net->events(HouseAdFormat::Banner).revenuePaid.add(lifeToken(), [OnRevenuePaid](const AdInfo& info) {
            if (OnRevenuePaid) OnRevenuePaid(info);
        });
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
