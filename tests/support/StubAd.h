#pragma once
// An ad adapter for tests: the test decides what is ready, sees every call the ad manager
// makes, and completes shows itself through the callbacks the manager handed over.

#include "ads/AdMgr.h"
#include "ads/IAd.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

/// What a new stub has ready.
struct AdReadiness {
    bool inter = false;
    bool reward = false;
    bool appOpen = false;
};

class StubAd : public IAd {
public:
    explicit StubAd(AdReadiness ready = {})
        : interReady(ready.inter), rewardReady(ready.reward), appOpenReady(ready.appOpen) {}

    bool interReady;
    bool rewardReady;
    bool appOpenReady;
    std::vector<std::string> calls;
    platform::Action onAppOpen, onInter, onRewardSuccess, onRewardFail;
    platform::AdInfoAction onRevenue;

    /// Makes the ad manager build stubs ready as given; `latest`, when set, follows the newest.
    /// Undo with `AdMgr::adapterFactory = nullptr`.
    static void install(AdReadiness ready = {}, StubAd** latest = nullptr) {
        AdMgr::adapterFactory = [ready, latest]() -> std::unique_ptr<IAd> {
            auto ad = std::make_unique<StubAd>(ready);
            if (latest) *latest = ad.get();
            return ad;
        };
    }

    void OnInit(bool, platform::Action appOpen, platform::Action inter, platform::Action rewardSuccess,
                platform::Action rewardFail, platform::AdInfoAction revenue,
                platform::Action complete) override {
        onAppOpen = std::move(appOpen);
        onInter = std::move(inter);
        onRewardSuccess = std::move(rewardSuccess);
        onRewardFail = std::move(rewardFail);
        onRevenue = std::move(revenue);
        calls.emplace_back("OnInit");
        if (complete) complete();
    }
    bool IsRewardReady() override { return rewardReady; }
    bool IsInterReady() override { return interReady; }
    bool IsAppOpenAdsReady() override { return appOpenReady; }
    void OnShowInter() override { calls.emplace_back("OnShowInter"); }
    void OnShowBanner() override { calls.emplace_back("OnShowBanner"); }
    void OnShowReward() override { calls.emplace_back("OnShowReward"); }
    void OnShowAppOpenAds() override { calls.emplace_back("OnShowAppOpenAds"); }
    void OnHideBanner() override { calls.emplace_back("OnHideBanner"); }
};

} // namespace testsupport
