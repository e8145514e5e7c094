/*
 * Decides whether an advertisement may be shown and carries the caller's callbacks across the wait
 * for its outcome. A request that passes the checks stores its callbacks in members and then calls
 * the adapter, which reports back through the handlers given to it in InitAds. Interstitial,
 * rewarded and app-open ads share one time stamp, from which the gap before the next interstitial
 * or app-open ad is counted. Analytics starts separately, and its readiness arrives through a
 * callback.
 */
#include "ads/AdMgr.h"

#include "ads/AdConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionTracker.h"
#include "platform/ui/Button.h"

#include <cstdio>
#include <exception>

using platform::Action;

// Only the two scene references are copied. The adapter, configuration and pending callbacks are
// left out, so a copy does not take over requests in progress.
AdMgr::AdMgr(const AdMgr& other)
    : Component(other), rewardAdFailed(other.rewardAdFailed), closeRewardAsFailed(other.closeRewardAsFailed) {
}

void AdMgr::Awake() {
    // A second manager removes its own object and returns before InitAds, so the first one keeps
    // its adapter and pending callbacks.
    if (Instance && Instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    Instance = this;
    platform::dontDestroyOnLoad(gameObject());
    InitAds(false);
    InitAnalytics();
}

void AdMgr::Start() {
    if (Instance.get() != this || !closeRewardAsFailed) return;
    closeRewardAsFailed->onClick.addListener(platform::ifAlive(this, [](AdMgr& ads) {
        if (ads.rewardAdFailed) ads.rewardAdFailed->setActive(false);
    }));
}

void AdMgr::InitAds(bool removeAds) {
    _onRevenuePaid = &AdMgr::handleRevenue;
    // Set before the configuration is loaded, so the flag holds even when the early return below
    // leaves the manager without an adapter.
    _removeAds = removeAds;
    _config = AdConfig::Load();
    if (!_config) {
        std::fprintf(stderr, "AdMgr: no AdConfig asset; the game runs without advertisements\n");
        return;
    }
    _timeDelayAds = _config->AdTimeDelay;
    if (adapterFactory) _ad = adapterFactory();
    if (_ad) {
        _ad->OnInit(false, platform::ifAlive(this, &AdMgr::OnAppOpen),
                    platform::ifAlive(this, &AdMgr::OnInter),
                    platform::ifAlive(this, &AdMgr::OnRewardSuccess),
                    platform::ifAlive(this, &AdMgr::OnRewardFail), _onRevenuePaid, nullptr);
    }
    OnBannerView(false);
}

void AdMgr::InitAnalytics() {
    // The callback holds the shared flag instead of this manager, so a late answer still has
    // somewhere to write after the manager is gone. The flag is atomic, so the answer may come
    // from another thread.
    std::shared_ptr<std::atomic<bool>> ready = analyticsReady_;
    platform::AnalyticsClient::checkDependenciesAsync(
        [ready](platform::AnalyticsClient::DependencyStatus status) {
            if (status == platform::AnalyticsClient::DependencyStatus::Available) {
                ready->store(true);
            } else {
                std::fprintf(stderr, "Could not resolve all analytics dependencies: %s\n",
                             std::string(platform::AnalyticsClient::toString(status)).c_str());
            }
        });
}

void AdMgr::FireEvent(const std::string& content) {
    // Events fired before analytics is ready are dropped, not queued.
    if (analyticsInitialized()) platform::AnalyticsClient::logEvent(content);
}

bool AdMgr::gapAllows() const {
    // The comparison is strict: with the last stamp at 100 seconds and a gap of 30, a request at
    // 130 is refused and one just after it is allowed.
    return platform::Time::time() > _timeShowAd + static_cast<float>(_timeDelayAds);
}

void AdMgr::stampShown() { _timeShowAd = platform::Time::time(); }

void AdMgr::OnInterstitialView(Action onShowAdCompleted) {
    FireEvent("Inter_ads_Request");
    if (!_removeAds && _ad && gapAllows() && _ad->IsInterReady()) {
        // Stored before the show call, so an adapter that reports during that call already finds
        // this request's action. The stamp is part of the action, so the gap counts from the
        // report and not from the request.
        _onInter = platform::chain(std::move(onShowAdCompleted), platform::ifAlive(this, &AdMgr::stampShown));
        FireEvent("Inter_ads_Show");
        _ad->OnShowInter();
        return;
    }
    // A refused or unavailable ad must not hold up the game, so the caller's action runs at once.
    if (onShowAdCompleted) onShowAdCompleted();
}

void AdMgr::OnRewardView(Action onRewardSuccess, Action onRewardFail) {
    FireEvent("Reward_Ads_Request");
    // Built before the readiness check because both outcomes need it: an ad that fails later and
    // one that was never ready open the same panel and log the same event.
    Action fail = platform::chain(std::move(onRewardFail), platform::ifAlive(this, [](AdMgr& ads) {
                                      if (ads.rewardAdFailed) ads.rewardAdFailed->setActive(true);
                                      ads.FireEvent("Reward_Ads_Fail");
                                  }));
    // Neither the gap nor the removal of ads blocks a rewarded ad. Its success still stamps the
    // time, which holds back the next interstitial or app-open ad.
    if (IsRewardReady()) {
        _onRewardSuccess =
            platform::chain(std::move(onRewardSuccess), platform::ifAlive(this, [](AdMgr& ads) {
                                ads.stampShown();
                                ads.FireEvent("Reward_Ads_Show");
                            }));
        _onRewardFail = std::move(fail);
        _ad->OnShowReward();
        return;
    }
    fail();
}

void AdMgr::ShowAdIfReady(Action onHiddentAppOpenAds) {
    if (!_ad || _removeAds) return;
    if (gapAllows() && _ad->IsAppOpenAdsReady()) {
        _onOpenAd =
            platform::chain(std::move(onHiddentAppOpenAds), platform::ifAlive(this, &AdMgr::stampShown));
        _ad->OnShowAppOpenAds();
        return;
    }
    if (onHiddentAppOpenAds) onHiddentAppOpenAds();
}

bool AdMgr::IsRewardReady() const { return _ad && _ad->IsRewardReady(); }

// The gap is not considered here, so ShowAdIfReady may still decline to show an ad after this
// returns true.
bool AdMgr::IsAppOpenAdsReady() const { return _ad && !_removeAds && _ad->IsAppOpenAdsReady(); }

void AdMgr::OnBannerView(bool show) {
    if (_removeAds || !_ad) return;
    if (show) {
        _ad->OnShowBanner();
    } else {
        _ad->OnHideBanner();
    }
}

void AdMgr::setRemoveAd(bool isRemoveAds) { _removeAds = isRemoveAds; }

void AdMgr::CallDeLayAction(float time, Action callback) {
    startRoutine(DelayAction(time, std::move(callback)));
}

// Both parameters are taken by value so that they live in the coroutine's frame during the wait; a
// reference could dangle by the time it resumes.
platform::Routine AdMgr::DelayAction(float time, Action callback) {
    co_await platform::WaitForSeconds(time);
    if (callback) callback();
}

// Each runs a copy: a handler may replace the stored action while it runs.
void AdMgr::OnAppOpen() {
    // Empty until an app-open ad has been requested, in which case a report does nothing.
    if (Action a = _onOpenAd) a();
}

void AdMgr::OnInter() {
    if (Action a = _onInter) a();
}

void AdMgr::OnRewardSuccess() {
    if (Action a = _onRewardSuccess) a();
}

void AdMgr::OnRewardFail() {
    if (Action a = _onRewardFail) a();
}

void AdMgr::handleRevenue(const platform::AdInfo& info) {
    // Analytics and attribution have separate try blocks, so a failure in one neither stops the
    // other nor escapes into the adapter. Both pass the revenue on unconverted and label it USD.
    try {
        using P = platform::AnalyticsClient::Parameter;
        platform::AnalyticsClient::logEvent(
            "ad_impression", {P{"ad_platform", std::string(kAdPlatform)}, P{"ad_source", info.networkName},
                              P{"ad_unit_name", info.adUnitIdentifier}, P{"ad_format", info.adFormat},
                              P{"value", info.revenue}, P{"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ad_impression was not logged: %s\n", e.what());
    }
    try {
        platform::AttributionTracker::AdRevenueRecord record;
        record.source = std::string(platform::AttributionTracker::kHouseAdsSource);
        record.revenue = info.revenue;
        record.currency = "USD";
        record.network = info.networkName;
        record.unit = info.adUnitIdentifier;
        record.placement = info.placement;
        platform::AttributionTracker::trackAdRevenue(record);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ad revenue was not tracked: %s\n", e.what());
    }
}
