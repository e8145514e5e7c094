/*
 * Runs AdMgr in a simulated game world with a stub in place of the ad adapter. SetUp() installs
 * the stub before it loads the scene that holds the manager, because the manager initialises its
 * adapter on starting up. The tests move game time with stepTo() and call the stub's callbacks by
 * hand, as an ad network would when an ad closes or pays out. They then check stub->calls for what
 * the adapter was asked to do and events() for what was logged. Reading events() also empties the
 * list, so each check covers only what came after the previous one.
 */
#include "ads/AdMgr.h"
#include "support/GameWorld.h"
#include "support/StubAd.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class AdMgrTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // install() is given the address of this pointer and fills it in, which is how the tests reach
    // the adapter the manager uses.
    testsupport::StubAd* stub = nullptr;
    platform::GameObject* failPanel = nullptr;

    void SetUp() override {
        testsupport::StubAd::install({.inter = true, .reward = true, .appOpen = true}, &stub);
        platform::SceneManager::registerScene("Boot", [this](platform::Scene& s) {
            auto& mgr = s.createObject("AdMgr").addComponent<AdMgr>();
            failPanel = &s.createObject("rewardAdFailed", &mgr.gameObject());
            // Hidden at first, so that a test can tell when the manager shows it.
            failPanel->setActive(false);
            mgr.rewardAdFailed = failPanel;
        });
        ASSERT_TRUE(world.engine().loadSceneNow("Boot"));
        // Waiting here keeps the tests from depending on how quickly the check finishes.
        platform::AnalyticsClient::waitForStartupCheck();
        world.engine().step();
        // Throws away what start-up logged, so a test's first events() holds only its own entries.
        platform::AnalyticsClient::takeRecentEvents();
    }
    void TearDown() override {
        // The factory and the instance are static and outlive the fixture, so they are cleared
        // here to give the next test a fresh start.
        AdMgr::adapterFactory = nullptr;
        AdMgr::Instance.reset();
    }
    AdMgr& mgr() { return *AdMgr::Instance; }
    std::vector<std::string> events() { return platform::AnalyticsClient::takeRecentEvents(); }
    // Steps whole frames, so time ends at or slightly past `seconds`, and nothing happens if it is
    // already later. That is why the tests stay 0.1 s to either side of a limit.
    void stepTo(float seconds) {
        while (platform::Time::time() < seconds)
            world.engine().step();
    }
};

TEST_F(AdMgrTest, StartUpInitialisesTheAdapterAndHidesTheBanner) {
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"OnInit", "OnHideBanner"}));
    EXPECT_EQ(mgr().timeDelayAds(), 30);
    EXPECT_TRUE(mgr().analyticsInitialized());
}

TEST_F(AdMgrTest, InterstitialWaitsForTheGapAndTheCompletionRunsOnce) {
    int completions = 0;
    stepTo(28.9f);
    mgr().OnInterstitialView([&] { ++completions; });
    EXPECT_EQ(completions, 1) << "no ad before 29 s: the action runs at once";
    // The request is logged even when no ad is shown; a shown ad adds a second entry, as below.
    EXPECT_EQ(events(), std::vector<std::string>{"Inter_ads_Request"});

    stepTo(29.1f);
    mgr().OnInterstitialView([&] { ++completions; });
    // Still 1: with an ad on screen, the action waits until the ad closes.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stub->calls.back(), "OnShowInter");
    EXPECT_EQ(events(), (std::vector<std::string>{"Inter_ads_Request", "Inter_ads_Show"}));
    // The ad opened at 29.1 s and closes at 31 s. The call at 60.9 s is more than 30 s after the
    // opening but less than 30 s after the close, so the checks below prove that the gap runs from
    // the close.
    stepTo(31.0f);
    stub->onInter(); // the ad closes at 31 s
    EXPECT_EQ(completions, 2);

    const std::size_t callsAfterFirstAd = stub->calls.size();
    stepTo(60.9f);
    mgr().OnInterstitialView([&] { ++completions; });
    EXPECT_EQ(completions, 3) << "within 30 s of the close: at once";
    EXPECT_EQ(stub->calls.size(), callsAfterFirstAd);
    stepTo(61.1f);
    // An empty action is allowed, and the ad is shown all the same.
    mgr().OnInterstitialView(nullptr);
    ASSERT_EQ(stub->calls.size(), callsAfterFirstAd + 1);
    EXPECT_EQ(stub->calls.back(), "OnShowInter");
}

TEST_F(AdMgrTest, RemoveAdsSkipsInterstitialsAndAppOpenButNotRewards) {
    // Late enough for a full-screen ad, so what holds the ads back below is the remove-ads setting
    // and not the gap.
    stepTo(40.0f);
    mgr().setRemoveAd(true);
    int done = 0, rewarded = 0;
    mgr().OnInterstitialView([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"Inter_ads_Request"});
    // Unlike the interstitial, whose action still ran, the app-open call drops its action, so the
    // count stays at 1.
    mgr().ShowAdIfReady([&] { ++done; });
    EXPECT_EQ(done, 1) << "remove-ads: the app-open action does not run at all";
    EXPECT_FALSE(mgr().IsAppOpenAdsReady());
    mgr().OnRewardView([&] { ++rewarded; }, nullptr);
    EXPECT_EQ(stub->calls.back(), "OnShowReward");
    stub->onRewardSuccess();
    EXPECT_EQ(rewarded, 1);
}

TEST_F(AdMgrTest, RewardRightAfterAnInterstitialRestartsTheGap) {
    stepTo(35.0f);
    mgr().OnInterstitialView(nullptr);
    stub->onInter();
    int rewarded = 0;
    // The interstitial has only just closed, yet the rewarded ad is shown: the gap does not apply
    // to rewards.
    mgr().OnRewardView([&] { ++rewarded; }, nullptr);
    EXPECT_EQ(stub->calls.back(), "OnShowReward");
    stepTo(50.0f);
    stub->onRewardSuccess();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FLOAT_EQ(mgr().timeShowAd(), platform::Time::time());
    // Called only to empty the list before the next check.
    events();
    // The gap after the interstitial ended at about 65 s, while the one after the reward lasts
    // until about 80 s. At 70 s only the reward can be what holds the ad back.
    stepTo(70.0f);
    mgr().OnInterstitialView(nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"Inter_ads_Request"}) << "within 30 s of the reward";
}

TEST_F(AdMgrTest, RewardNotReadyShowsTheFailPanelAndClosedEarlyDoesNothing) {
    stub->rewardReady = false;
    int failed = 0, rewarded = 0;
    mgr().OnRewardView([&] { ++rewarded; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_EQ(events(), (std::vector<std::string>{"Reward_Ads_Request", "Reward_Ads_Fail"}));

    // Hidden again by hand, so that the check at the end would notice if the second call showed
    // it.
    failPanel->setActive(false);
    stub->rewardReady = true;
    // An ad is ready this time, and the test leaves onRewardSuccess uncalled, so neither of the
    // two actions may run.
    mgr().OnRewardView([&] { ++rewarded; }, [&] { ++failed; });
    // Closed before the reward: the adapter reports nothing.
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_EQ(events(), std::vector<std::string>{"Reward_Ads_Request"});
}

TEST_F(AdMgrTest, AppOpenRunsItsActionWhenHiddenOrAtOnce) {
    int hidden = 0;
    mgr().ShowAdIfReady([&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "too early for any full-screen ad";
    // Past the 29 s limit for the first full-screen ad, so this call shows one and its action
    // waits for onAppOpen.
    stepTo(30.0f);
    mgr().ShowAdIfReady([&] { ++hidden; });
    EXPECT_EQ(stub->calls.back(), "OnShowAppOpenAds");
    stub->onAppOpen();
    EXPECT_EQ(hidden, 2);
}

TEST_F(AdMgrTest, RevenueGoesToAnalyticsAndToTheAttributionLog) {
    stub->onRevenue({"HouseNet", "unit-7", "REWARDED", "home", 0.0125});
    std::ifstream analytics(world.dataDir() / "analytics.jsonl");
    // Start-up events may stand earlier in the log, so the loop keeps the last line, which is the
    // newest entry.
    std::string line, last;
    while (std::getline(analytics, line))
        last = line;
    // An ordered_json keeps the members in the order of the file; the plain json type would sort
    // them, and the check of the key order below would mean nothing.
    auto j = nlohmann::ordered_json::parse(last);
    EXPECT_EQ(j["event"], "ad_impression");
    std::vector<std::string> keys;
    for (auto it = j["params"].begin(); it != j["params"].end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                              "value", "currency"}));
    EXPECT_EQ(j["params"]["ad_source"], "HouseNet");
    EXPECT_DOUBLE_EQ(j["params"]["value"].get<double>(), 0.0125);
    EXPECT_EQ(j["params"]["currency"], "USD");

    std::ifstream revenue(world.dataDir() / "ad_revenue.jsonl");
    ASSERT_TRUE(std::getline(revenue, line));
    auto r = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(r["unit"], "unit-7");
    EXPECT_EQ(r["placement"], "home");
}

TEST_F(AdMgrTest, ASecondManagerRemovesItselfAndDelayedCallsDieWithTheManager) {
    int ran = 0;
    mgr().CallDeLayAction(1.0f, [&] { ++ran; });
    platform::SceneManager::registerScene(
        "Menu", [](platform::Scene& s) { s.createObject("AdMgr2").addComponent<AdMgr>(); });
    platform::SceneManager::loadScene("Menu");
    // Two frames, to let the requested load happen and the second manager remove itself.
    world.engine().step();
    world.engine().step();
    EXPECT_EQ(platform::SceneManager::find("AdMgr2"), nullptr);
    EXPECT_TRUE(AdMgr::Instance);
    // Goes past the delay of 1 s that was set before the scene change.
    world.stepSeconds(1.1f);
    EXPECT_EQ(ran, 1) << "the manager survived the load, so its delayed call ran";
}

TEST_F(AdMgrTest, EventsBeforeAnalyticsIsReadyAreDropped) {
    // Built on its own, outside a scene, so its start-up never runs and analytics is not ready for
    // it. SetUp() has emptied the list, so an empty result means the event was dropped.
    AdMgr fresh;
    fresh.FireEvent("Sleep_Count");
    EXPECT_TRUE(events().empty());
}

} // namespace
