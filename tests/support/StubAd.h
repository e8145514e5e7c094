#pragma once
// An ad adapter whose readiness the test decides; a shown ad waits until the test completes it
// through the stored callbacks.

#include "ads/IAd.h"

#include <string>
#include <vector>

namespace testsupport {

class StubAd : public IAd {
public:
    bool interReady = true, rewardReady = true, appOpenReady = false;
    std::vector<std::string> calls;
    platform::Action onAppOpen, onInter, onRewardSuccess, onRewardFail;

    void OnInit(bool, platform::Action a, platform::Action i, platform::Action s, platform::Action f,
                platform::AdInfoAction, platform::Action complete) override {
        onAppOpen = std::move(a);
        onInter = std::move(i);
        onRewardSuccess = std::move(s);
        onRewardFail = std::move(f);
        if (complete) complete();
    }
    bool IsRewardReady() override { return rewardReady; }
    bool IsInterReady() override { return interReady; }
    void OnShowInter() override { calls.push_back("OnShowInter"); }
    void OnShowBanner() override {}
    void OnShowReward() override { calls.push_back("OnShowReward"); }
    void OnShowAppOpenAds() override { calls.push_back("OnShowAppOpenAds"); }
    void OnHideBanner() override {}
    bool IsAppOpenAdsReady() override { return appOpenReady; }
};

} // namespace testsupport
