/*
 * Runs the mediation adapter against the built-in ad network, with an ad manager on top in nearly
 * all cases, and checks when ads are requested, retried, shown, paid and recorded. The fixture
 * writes a config asset into a temporary folder, listens to the network, installs the adapter and
 * boots a small scene; the tests then step the engine frame by frame and compare the logged engine
 * times. Listeners have to be in place before the adapter exists, or its first request would be
 * missed.
 */
#include "ads/MediationAds.h"

#include "ads/AdMgr.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using platform::HouseAdFormat;
using platform::HouseAdNetwork;

namespace {

// Length of one frame. Timing checks allow 1.5 frames, since a timer can only fire on a frame
// boundary.
constexpr float kFrame = 1.0f / 60.0f;

const char* const kInter = "test-inter";
const char* const kReward = "test-reward";
const char* const kBanner = "test-banner";
const char* const kAppOpen = "test-app-open";

// The real adapter on the built-in network, under a real ad manager.
class MediationAdsTest : public testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::TempDir assets;
    HouseAdNetwork* net = nullptr;
    // Passed with each subscription the tests make on the network's events.
    std::shared_ptr<char> token = std::make_shared<char>(0);
    // Requests of all formats in order of arrival; the two maps below hold engine times in
    // seconds, per format.
    std::vector<std::pair<HouseAdFormat, std::string>> requestOrder;
    std::map<HouseAdFormat, std::vector<double>> requests;
    std::map<HouseAdFormat, std::vector<double>> failures;
    // Stays negative until the network reports that it is initialised, so a test can tell "not
    // yet" from time 0.
    double initialisedAt = -1.0;
    platform::GameObject* failPanel = nullptr;

    // Both are static and would carry over into the next test. It runs before the fixture's
    // members are destroyed, so the resource root is cleared while the temporary folder still
    // exists.
    void TearDown() override {
        AdMgr::adapterFactory = nullptr;
        platform::Resources::setRoot({});
    }

    // Writes the default config with `overrides` merged over it key by key, then makes the folder
    // the resource root. It has to run before anything reads the asset.
    void writeConfig(const nlohmann::ordered_json& overrides) {
        nlohmann::ordered_json config = {{"AdTimeDelay", 30},
                                         {"MediationSDKKey", "test-key"},
                                         {"Android_Banner", kBanner},
                                         {"Android_Inter", kInter},
                                         {"Android_Reward", kReward},
                                         {"Android_AppOpenAds", kAppOpen},
                                         {"IOS_Banner", "ios-banner"},
                                         {"IOS_Inter", "ios-inter"},
                                         {"IOS_Reward", "ios-reward"},
                                         {"IOS_AppOpenAds", "ios-app-open"},
                                         {"HouseAds_LoadLatency", 0.5},
                                         {"HouseAds_FillRate", 1.0},
                                         {"HouseAds_RewardedWatchSeconds", 5.0},
                                         {"HouseAds_HeadlessAutoClose", 3.0}};
        config.update(overrides);
        std::ofstream(assets.path() / "AdConfig.json") << config.dump(2);
        platform::Resources::setRoot(assets.path());
    }

    // Watches the network of the test's engine from before the adapter exists.
    void watchNetwork() {
        net = &HouseAdNetwork::of(world.engine());
        net->loadRequested.add(token, [this](HouseAdFormat f, const std::string& unit) {
            requestOrder.emplace_back(f, unit);
            requests[f].push_back(platform::Time::timeAsDouble());
        });
        // Banner failures are not logged; the back-off test compares only these three formats.
        for (HouseAdFormat f : {HouseAdFormat::AppOpen, HouseAdFormat::Interstitial, HouseAdFormat::Rewarded})
            net->events(f).loadFailed.add(token, [this, f](const std::string&, const std::string&) {
                failures[f].push_back(platform::Time::timeAsDouble());
            });
        net->initialized.add(token, [this] { initialisedAt = platform::Time::timeAsDouble(); });
    }

    // Brings up the whole stack in a fixed order: asset, listeners, adapter factory, then the
    // scene whose manager uses them. It returns void because the ASSERT macros need that.
    void start(const nlohmann::ordered_json& overrides = nlohmann::ordered_json::object()) {
        writeConfig(overrides);
        watchNetwork();
        MediationAds::install();
        platform::SceneManager::registerScene("MediationAdsBoot", [this](platform::Scene& s) {
            auto& mgr = s.createObject("AdMgr").addComponent<AdMgr>();
            failPanel = &s.createObject("rewardAdFailed", &mgr.gameObject());
            // Hidden at first, so that an active panel later proves that the fail path ran.
            failPanel->setActive(false);
            mgr.rewardAdFailed = failPanel;
        });
        ASSERT_TRUE(world.engine().loadSceneNow("MediationAdsBoot"));
        platform::AnalyticsClient::waitForStartupCheck();
        ASSERT_TRUE(AdMgr::Instance);
        // Makes sure the manager took the real adapter; ads() dereferences this same cast without
        // a check.
        ASSERT_NE(dynamic_cast<MediationAds*>(mgr().adapter()), nullptr);
    }

    AdMgr& mgr() { return *AdMgr::Instance; }
    MediationAds& ads() { return *dynamic_cast<MediationAds*>(mgr().adapter()); }
    // Steps until the clock reaches `seconds`, so it may end up to a frame late. A time already
    // passed runs no frame.
    void stepTo(double seconds) {
        while (platform::Time::timeAsDouble() < seconds)
            world.engine().step();
    }
    void stepFor(double seconds) { stepTo(platform::Time::timeAsDouble() + seconds); }
    // Takes the events out of the client, so a call whose result is dropped clears what came
    // before.
    std::vector<std::string> events() { return platform::AnalyticsClient::takeRecentEvents(); }

    // Reads one JSON value per line. A file that does not exist gives an empty list, while a
    // malformed line throws and fails the test.
    static std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(MediationAdsTest, AppOpenLoadsAtOnceAndTheOtherFormatsThreeSecondsLater) {
    // Capturing begins before start(), because the first log line can be written while the scene
    // loads.
    testing::internal::CaptureStderr();
    start();
    // Just short of the three-second delay.
    stepTo(2.9);
    EXPECT_EQ(requestOrder.size(), 1u) << "only the app-open ad before the delay";
    stepTo(5.0);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_GE(initialisedAt, 0.0);
    using R = std::pair<HouseAdFormat, std::string>;
    // Compares the whole list, so an extra or repeated request fails as well as a wrong order.
    EXPECT_EQ(requestOrder, (std::vector<R>{{HouseAdFormat::AppOpen, kAppOpen},
                                            {HouseAdFormat::Interstitial, kInter},
                                            {HouseAdFormat::Banner, kBanner},
                                            {HouseAdFormat::Rewarded, kReward}}));
    EXPECT_NEAR(requests[HouseAdFormat::AppOpen][0], initialisedAt, 1e-9);
    for (HouseAdFormat f : {HouseAdFormat::Interstitial, HouseAdFormat::Banner, HouseAdFormat::Rewarded})
        EXPECT_NEAR(requests[f][0] - initialisedAt, 3.0, 1.5 * kFrame) << platform::adFormatLabel(f);

    std::vector<std::string> debugLines;
    std::istringstream lines(err);
    // Other output may share stderr; only these lines are kept, and their order is then compared.
    const std::vector<std::string> known{"Load Ads", "Load Inter", "On Init Reward ads", "Load reward",
                                         "Load Banner"};
    for (std::string line; std::getline(lines, line);)
        if (std::find(known.begin(), known.end(), line) != known.end()) debugLines.push_back(line);
    EXPECT_EQ(debugLines, (std::vector<std::string>{"Load Ads", "Load Inter", "Load Banner",
                                                    "On Init Reward ads", "Load reward"}));
    EXPECT_EQ(net->sdkKey(), "test-key");
    // The delayed loads start near 3 s and take 0.5 s, so by 5 s they have finished.
    EXPECT_TRUE(ads().IsInterReady());
    EXPECT_TRUE(ads().IsRewardReady());
    EXPECT_TRUE(ads().IsAppOpenAdsReady());
}

TEST_F(MediationAdsTest, FailedLoadsBackOffExponentiallyPerFormatAndASuccessResets) {
    // With a fill rate of 0 each load fails after the 0.5 s latency, which drives the retries.
    start({{"HouseAds_FillRate", 0.0}});
    // Let the eighth interstitial request succeed.
    net->loadRequested.add(token, [this](HouseAdFormat f, const std::string&) {
        // The size is meant to include the current request, so the listener added in start() must
        // have logged it already. The four values are latency, fill rate, watch time and headless
        // auto-close.
        if (f == HouseAdFormat::Interstitial && requests[f].size() == 8) net->configure({0.5, 1.0, 5.0, 3.0});
    });
    // The waits add up to 190 s, and with the start delay and seven latencies the eighth request
    // comes near 197 s. The limit of 400 s only stops a run that never gets there.
    while (requests[HouseAdFormat::Interstitial].size() < 8 && platform::Time::time() < 400.0f)
        world.engine().step();
    // Lets the eighth interstitial finish loading and gives the other formats time for their own
    // eighth request.
    stepFor(1.0);
    // Doubles from 2 s and stays at 64 s, the sixth power of two. Seven waits lie between eight
    // requests.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    for (HouseAdFormat f : {HouseAdFormat::AppOpen, HouseAdFormat::Interstitial, HouseAdFormat::Rewarded}) {
        ASSERT_GE(requests[f].size(), 8u) << platform::adFormatLabel(f);
        ASSERT_GE(failures[f].size(), 7u);
        // Wait i runs from failure i to request i + 1: for i = 2 the fourth request must come 8 s
        // after the third failure. Measuring from the failure keeps the load latency out.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(requests[f][i + 1] - failures[f][i], expected[i], 1.5 * kFrame)
                << platform::adFormatLabel(f) << " wait " << i;
    }
    ASSERT_TRUE(ads().IsInterReady());

    // Shown and closed, the next interstitial fails again: the wait starts over at 2 s.
    net->configure({0.5, 0.0, 5.0, 3.0});
    mgr().OnInterstitialView(nullptr);
    ASSERT_TRUE(net->currentOverlay());
    const std::size_t before = requests[HouseAdFormat::Interstitial].size();
    // Auto-close after 3 s, a failed load of 0.5 s, the 2 s wait and some slack. The retry itself
    // would fail only at 6 s, so the last failure is still the one that it answers.
    stepFor(3.0 + 0.5 + 2.0 + 0.2);
    std::vector<double>& r = requests[HouseAdFormat::Interstitial];
    // One request on closing and one retry. Had the wait stayed at 64 s, there would be only the
    // first.
    ASSERT_EQ(r.size(), before + 2);
    EXPECT_NEAR(r.back() - failures[HouseAdFormat::Interstitial].back(), 2.0, 1.5 * kFrame);
}

TEST_F(MediationAdsTest, LoadRewardedAdWithAReadyAdRequestsNothing) {
    start();
    // Rewarded ads are requested at about 3 s and loaded 0.5 s later.
    stepTo(4.0);
    ASSERT_TRUE(ads().IsRewardReady());
    const std::size_t before = requests[HouseAdFormat::Rewarded].size();
    ads().LoadRewardedAd();
    EXPECT_EQ(requests[HouseAdFormat::Rewarded].size(), before);

    // Once shown it is used up, and closing it loads the next one.
    mgr().OnRewardView(nullptr, nullptr);
    EXPECT_FALSE(ads().IsRewardReady());
    // The network runs headless here and closes the ad by itself after 3 s.
    stepFor(3.1);
    EXPECT_EQ(requests[HouseAdFormat::Rewarded].size(), before + 1);
}

TEST_F(MediationAdsTest, AppOpenIsNotOfferedWhileAnyFullScreenAdShows) {
    start();
    // Late enough for the interstitial to pass the gap rule; all formats have long been loaded.
    stepTo(30.0);
    // The interstitial goes first. The rewarded ad follows about 0.1 s after it closes, which
    // shows that the gap does not hold rewarded ads back.
    for (bool rewarded : {false, true}) {
        ASSERT_TRUE(ads().IsAppOpenAdsReady());
        if (rewarded) {
            mgr().OnRewardView(nullptr, nullptr);
        } else {
            mgr().OnInterstitialView(nullptr);
        }
        ASSERT_TRUE(net->currentOverlay()) << "rewarded " << rewarded;
        EXPECT_TRUE(ads().showingAds());
        // The network does have an app-open ad loaded, so the refusals below come from the adapter
        // and not from an empty slot.
        EXPECT_TRUE(net->isReady(HouseAdFormat::AppOpen, kAppOpen));
        EXPECT_FALSE(ads().IsAppOpenAdsReady());
        EXPECT_FALSE(mgr().IsAppOpenAdsReady());
        stepFor(3.1);
        EXPECT_FALSE(ads().showingAds());
        EXPECT_TRUE(ads().IsAppOpenAdsReady());
    }
}

// A rewarded ad shown through the manager, ended in different ways.
struct RewardEnd {
    // Also the suffix of the test name, so letters and digits only and unique in the list.
    const char* name;
    // Selects between the rule for a window, where the watch time counts, and headless mode with
    // its automatic close.
    bool headless;
    double closeAfter; // < 0: nobody presses close
    bool paid;
};

class MediationRewardTest : public MediationAdsTest, public testing::WithParamInterface<RewardEnd> {};

// An ad closed too early ends quietly: neither callback runs, no show or fail event is sent and
// the fail panel stays hidden. The fail path is for an ad that could not be shown.
TEST_P(MediationRewardTest, OnlyAnAdWatchedToTheEndPays) {
    const RewardEnd& c = GetParam();
    start();
    net->setHeadless(c.headless);
    stepTo(4.0);
    // Drops the events sent during start-up, so the counts below cover this ad alone.
    events();
    int success = 0, fail = 0;
    mgr().OnRewardView([&] { ++success; }, [&] { ++fail; });
    ASSERT_TRUE(net->currentOverlay());
    if (c.closeAfter >= 0) {
        stepFor(c.closeAfter);
        net->pressClose();
    }
    // Longer than the 3 s auto-close, which ends the ad in the case where nobody presses close.
    stepFor(3.2);
    EXPECT_FALSE(net->currentOverlay());
    EXPECT_EQ(success, c.paid ? 1 : 0);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(failPanel->activeSelf());
    std::vector<std::string> sent = events();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Reward_Ads_Show"), c.paid ? 1 : 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Reward_Ads_Fail"), 0);
    EXPECT_FALSE(ads().showingAds());
}

// In a window the reward needs 5 s of watching, so 2.0 is too early and 5.1 is enough. Headless,
// closing after 1 s pays nothing, but the automatic close at 3 s counts as watched.
INSTANTIATE_TEST_SUITE_P(Cases, MediationRewardTest,
                         testing::Values(RewardEnd{"WindowClosedEarly", false, 2.0, false},
                                         RewardEnd{"WindowWatched", false, 5.1, true},
                                         RewardEnd{"HeadlessClosedEarly", true, 1.0, false},
                                         RewardEnd{"HeadlessAutoClose", true, -1.0, true}),
                         [](const testing::TestParamInfo<RewardEnd>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MediationAdsTest, RewardBeforeAnyAdHasLoadedTakesTheFailPath) {
    start();
    // Before the delayed rewarded request, so there is no ad to show.
    stepTo(1.0);
    int success = 0, fail = 0;
    mgr().OnRewardView([&] { ++success; }, [&] { ++fail; });
    // No frame runs in between: the fail callback has to come from within the call.
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(net->currentOverlay());
}

// Each call to OnInterstitialView() must run its callback exactly once: at once when the gap rule
// blocks the ad, otherwise when the ad closes. `done` counts both kinds.
TEST_F(MediationAdsTest, GapRuleHoldsWithRealInterstitialsAndImpressionsAreRecorded) {
    start();
    int done = 0;
    // Before the first ad the gap ends between 28.9 and 29.1 s, a second earlier than the
    // configured 30; after a close the full 30 s apply.
    stepTo(28.9);
    mgr().OnInterstitialView([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(net->currentOverlay());

    stepTo(29.1);
    mgr().OnInterstitialView([&] { ++done; });
    ASSERT_TRUE(net->currentOverlay());
    EXPECT_EQ(net->currentOverlay()->unit, kInter);
    EXPECT_EQ(done, 1) << "runs when the ad closes";
    stepFor(3.1);
    EXPECT_EQ(done, 2);
    // The gap is measured from the close, not from the show: opened at 29.1 s and closed 3 s later
    // gives 32.1. Later steps use the value read here, so the frame error does not add up.
    const double closedAt = mgr().timeShowAd();
    EXPECT_NEAR(closedAt, 32.1, 3 * kFrame);

    stepTo(closedAt + 29.9);
    mgr().OnInterstitialView([&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(net->currentOverlay()) << "within 30 s of the close";
    stepTo(closedAt + 30.1);
    mgr().OnInterstitialView([&] { ++done; });
    EXPECT_TRUE(net->currentOverlay());
    stepFor(3.1);
    EXPECT_EQ(done, 4);

    std::vector<nlohmann::json> impressions;
    for (const nlohmann::json& j : jsonLines(world.dataDir() / "analytics.jsonl"))
        if (j["event"] == "ad_impression") impressions.push_back(j);
    // Only the two interstitials that were really shown; the two blocked calls leave no
    // impression, nor does the hidden banner.
    ASSERT_EQ(impressions.size(), 2u);
    std::vector<std::string> keys;
    for (auto it = impressions[0]["params"].begin(); it != impressions[0]["params"].end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_EQ(impressions[0]["params"]["ad_unit_name"], kInter);
    EXPECT_EQ(impressions[0]["params"]["ad_format"], "INTER");
    EXPECT_EQ(impressions[0]["params"]["ad_source"], HouseAdNetwork::kNetworkName);
    EXPECT_GT(impressions[0]["params"]["value"].get<double>(), 0.0);

    std::vector<nlohmann::json> revenue = jsonLines(world.dataDir() / "ad_revenue.jsonl");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[1]["unit"], kInter);
    EXPECT_EQ(revenue[1]["network"], HouseAdNetwork::kNetworkName);
    EXPECT_EQ(revenue[1]["currency"], "USD");
}

TEST_F(MediationAdsTest, BannerSitsAtTheBottomOnBlackAndShowsOnlyWhenAsked) {
    start();
    stepTo(4.0);
    EXPECT_FALSE(net->visibleBanner()) << "created hidden";
    mgr().OnBannerView(true);
    std::optional<platform::HouseBannerView> view = net->visibleBanner();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->unit, kBanner);
    EXPECT_EQ(view->position, platform::BannerPosition::BottomCenter);
    EXPECT_TRUE(view->adaptive);
    EXPECT_EQ(view->background, platform::Color(0, 0, 0, 1));
    EXPECT_TRUE(view->loaded);
    // Gives the impression a frame to reach the revenue file before it is read.
    world.engine().step();
    std::vector<nlohmann::json> revenue = jsonLines(world.dataDir() / "ad_revenue.jsonl");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["unit"], kBanner);
    mgr().OnBannerView(false);
    EXPECT_FALSE(net->visibleBanner());
}

// The adapter on its own, without a manager to run its delayed steps.
TEST_F(MediationAdsTest, RemoveAdsLoadsOnlyRewardedAdsAndNoManagerSkipsTheDelayedStep) {
    writeConfig(nlohmann::ordered_json::object());
    watchNetwork();
    for (bool removeAds : {true, false}) {
        // The listeners are added once, before the loop, so the log of the first round has to be
        // cleared by hand.
        requestOrder.clear();
        MediationAds adapter;
        int completed = 0;
        testing::internal::CaptureStderr();
        adapter.OnInit(removeAds, nullptr, nullptr, nullptr, nullptr, nullptr, [&] { ++completed; });
        EXPECT_EQ(completed, 1) << "the completion runs at once";
        // Longer than the 3 s delay, so a delayed step that did run would show up in requestOrder.
        stepFor(5.0);
        const std::string err = testing::internal::GetCapturedStderr();
        using R = std::pair<HouseAdFormat, std::string>;
        if (removeAds) {
            EXPECT_EQ(requestOrder, (std::vector<R>{{HouseAdFormat::Rewarded, kReward}}));
            EXPECT_EQ(err.find("Load Ads"), std::string::npos);
            EXPECT_NE(err.find("On Init Reward ads\nLoad reward\n"), std::string::npos);
        } else {
            EXPECT_EQ(requestOrder, (std::vector<R>{{HouseAdFormat::AppOpen, kAppOpen}}));
            EXPECT_NE(err.find("Load Ads\n"), std::string::npos);
        }
    }
}

// The manager and the adapter both need the asset; it is read once, so each problem with it is
// named once.
TEST_F(MediationAdsTest, EachProblemOfTheAssetIsNamedOnce) {
    testing::internal::CaptureStderr();
    // One value out of range and one of the wrong type, two different complaints about the same
    // asset.
    start({{"AdTimeDelay", -5}, {"Android_Inter", 7}});
    const std::string said = testing::internal::GetCapturedStderr();
    // Counts occurrences of a text by searching on from one character past the last hit.
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"AdTimeDelay\" = -5 is out of range"), 1u) << said;
    EXPECT_EQ(count("\"Android_Inter\" has the wrong type"), 1u) << said;
    // The rejected -5 leaves a delay of 0, not the 30 of the default config.
    EXPECT_EQ(mgr().timeDelayAds(), 0);
}

} // namespace
