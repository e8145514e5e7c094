/*
 * Lets the ad manager start, query and show ads without knowing which network is behind them. Show
 * and hide calls return nothing; what became of an ad comes back through the callbacks given to
 * OnInit.
 */
#pragma once
// The ad manager's view of the ad-network adapter.

#include "platform/core/Event.h"
#include "platform/services/AdInfo.h"

class IAd {
public:
    // Virtual so that deleting an adapter through this interface runs the adapter's own
    // destructor.
    virtual ~IAd() = default;
    virtual void OnInit(bool isremoveads, platform::Action onAppOpenAd, platform::Action onInter,
                        platform::Action onRewardSuccess, platform::Action onRewardFail,
                        platform::AdInfoAction onRevenuePaid, platform::Action onCompleteInitAd) = 0;
    [[nodiscard]] virtual bool IsRewardReady() = 0;
    [[nodiscard]] virtual bool IsInterReady() = 0;
    virtual void OnShowInter() = 0;
    virtual void OnShowBanner() = 0;
    virtual void OnShowReward() = 0;
    virtual void OnShowAppOpenAds() = 0;
    virtual void OnHideBanner() = 0;
    [[nodiscard]] virtual bool IsAppOpenAdsReady() = 0;
};
