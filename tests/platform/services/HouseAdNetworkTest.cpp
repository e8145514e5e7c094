/*
 * Drives the house ad network through a real engine, frame by frame, and checks what it loads,
 * shows, pays and reports. The fixture subscribes to the events of four ad formats and turns each
 * into a text entry in one shared log. A test calls the network, steps the engine so that the
 * queued events are raised, then takes the log and compares it. Loads, countdowns and retries run
 * on the engine's game time, so no test waits on a real clock.
 */
#include "platform/services/HouseAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using platform::AdInfo;
using platform::Engine;
using platform::HouseAdFormat;
using platform::HouseAdNetwork;
using platform::HouseAdSettings;

namespace {

// Margin for timing checks: events fall on whole frames, so tests stop a few frames before or
// after a deadline instead of exactly on it.
constexpr double kFrame = 1.0 / 60.0;

class HouseAdNetworkTest : public testing::Test {
protected:
    Engine engine;
    // Must stay below engine, because members are initialised in the order they are declared.
    HouseAdNetwork& net = HouseAdNetwork::of(engine);
    // Owner of every handler the fixture adds; handlers last only as long as the object they were
    // added with.
    std::shared_ptr<char> token = std::make_shared<char>(0);
    std::vector<std::string> log; // "<format>.<event>" in the order raised
    // Grows with each entry of log but is not emptied by take() or log.clear(), so only its last
    // element can be matched with the log.
    std::vector<double> logTimes;
    AdInfo lastInfo;

    void SetUp() override {
        // In order: 0.5 s load latency, fill rate 1 (each load succeeds), 5 s to watch a rewarded
        // ad, 3 s until a headless ad closes itself.
        configure({0.5, 1.0, 5.0, 3.0});
        for (HouseAdFormat f : {HouseAdFormat::AppOpen, HouseAdFormat::Interstitial, HouseAdFormat::Rewarded,
                                HouseAdFormat::Banner})
            record(f);
        net.initialize();
        // Initialisation finishes during a frame, and loads fail before that, so this step has to
        // come before any test loads an ad.
        engine.step();
        log.clear();
    }
    void configure(HouseAdSettings s) { net.configure(s); }

    // Stamps the entry with the game time at which the handler runs, not the time of the call that
    // caused the event.
    void note(HouseAdFormat f, const std::string& what) {
        log.push_back(std::string(platform::adFormatLabel(f)) + "." + what);
        logTimes.push_back(engine.time().now);
    }
    // The failure events carry their reason into the log text, so a test checks the reason
    // together with the event and its place in the order.
    void record(HouseAdFormat f) {
        platform::HouseAdEvents& ev = net.events(f);
        ev.loaded.add(token, [this, f](const std::string&) { note(f, "loaded"); });
        ev.loadFailed.add(
            token, [this, f](const std::string&, const std::string& why) { note(f, "loadFailed:" + why); });
        ev.displayed.add(token, [this, f](const AdInfo&) { note(f, "displayed"); });
        ev.displayFailed.add(
            token, [this, f](const AdInfo&, const std::string& why) { note(f, "displayFailed:" + why); });
        ev.hidden.add(token, [this, f](const AdInfo&) { note(f, "hidden"); });
        ev.clicked.add(token, [this, f](const AdInfo&) { note(f, "clicked"); });
        ev.rewardReceived.add(token, [this, f](const AdInfo&) { note(f, "reward"); });
        ev.revenuePaid.add(token, [this, f](const AdInfo& info) {
            // Kept whole because the log holds only the event name; the impression test reads
            // unit, placement and revenue from here.
            lastInfo = info;
            note(f, "revenue");
        });
    }
    void stepSeconds(double seconds) {
        // The tiny allowance keeps rounding in the summed frame times from costing an extra frame:
        // 0.5 s should take 30 frames of 1/60 s, even if the sum lands a hair below 0.5.
        const double end = engine.time().now + seconds - 1e-9;
        while (engine.time().now < end)
            engine.step();
    }
    // Waits two frames beyond the 0.5 s latency from SetUp, so it suits only tests that keep that
    // latency. It clears the log so that the load event stays out of the caller's comparison. A
    // failed ASSERT here leaves this helper, not the calling test.
    void loadReady(HouseAdFormat f, const std::string& unit) {
        net.loadAd(f, unit);
        stepSeconds(0.5 + 2 * kFrame);
        ASSERT_TRUE(net.isReady(f, unit));
        log.clear();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(HouseAdNetworkTest, LoadCompletesAfterTheLatencyInGameTime) {
    const double start = engine.time().now;
    net.loadAd(HouseAdFormat::Interstitial, "inter-1");
    net.loadAd(HouseAdFormat::Interstitial, "inter-1"); // already loading: no second ad
    // Stops at about 0.467 s, just short of the latency; the three frames that follow bring it to
    // about 0.517 s, just past it.
    stepSeconds(0.5 - 2 * kFrame);
    EXPECT_FALSE(net.isReady(HouseAdFormat::Interstitial, "inter-1"));
    stepSeconds(3 * kFrame);
    EXPECT_TRUE(net.isReady(HouseAdFormat::Interstitial, "inter-1"));
    EXPECT_FALSE(net.isReady(HouseAdFormat::Rewarded, "inter-1")) << "units are per format";
    ASSERT_EQ(log, std::vector<std::string>{"INTER.loaded"});
    // The event can come only on a frame, so it may be up to a frame away from 0.5 s, with half a
    // frame more for rounding.
    EXPECT_NEAR(logTimes.back() - start, 0.5, 1.5 * kFrame);
}

TEST_F(HouseAdNetworkTest, FillRateDecidesTheOutcome) {
    // Bounds on how many of 40 loads get an ad. Rates 0 and 1 must be exact; rate 0.5 should give
    // about 20, and 10 to 30 leaves room for chance.
    struct Case {
        double fill;
        int minFilled, maxFilled;
    };
    for (Case c : {Case{0.0, 0, 0}, Case{1.0, 40, 40}, Case{0.5, 10, 30}}) {
        configure({0.1, c.fill, 5.0, 3.0});
        // A fixed seed makes the half-filled case give the same count on each run.
        platform::Random::seed(99);
        int filled = 0;
        for (int i = 0; i < 40; ++i) {
            net.loadAd(HouseAdFormat::Rewarded, "r");
            stepSeconds(0.1 + 2 * kFrame);
            if (net.isReady(HouseAdFormat::Rewarded, "r")) {
                ++filled;
                // Showing uses up the ad and closing clears the screen, so the next round has to
                // load again and its show is not refused.
                net.showAd(HouseAdFormat::Rewarded, "r");
                net.pressClose();
            }
        }
        EXPECT_GE(filled, c.minFilled) << "fill " << c.fill;
        EXPECT_LE(filled, c.maxFilled) << "fill " << c.fill;
    }
    // The log is not cleared between cases, so this finds the failures of the runs at rate 0 or
    // 0.5.
    EXPECT_NE(std::find(log.begin(), log.end(), "REWARDED.loadFailed:no fill"), log.end());
}

// With a fill rate of 1 a load must not draw a random number. If it did, the value read after the
// load would be the second of the sequence for seed 5 instead of the first, and merely loading ads
// would change the game's random results.
TEST_F(HouseAdNetworkTest, FullFillLeavesTheGamesRandomSequenceAlone) {
    platform::Random::seed(5);
    const float expected = platform::Random::value();
    platform::Random::seed(5);
    loadReady(HouseAdFormat::Interstitial, "i");
    EXPECT_EQ(platform::Random::value(), expected);
}

// Builds its own engine instead of using the fixture, whose SetUp has already initialised the
// network.
TEST(HouseAdNetworkStartTest, InitialisesAtTheNextFrameAndFailsLoadsBeforeThat) {
    Engine engine;
    HouseAdNetwork& net = HouseAdNetwork::of(engine);
    EXPECT_EQ(&net, &HouseAdNetwork::of(engine)) << "one network per engine";
    EXPECT_EQ(HouseAdNetwork::find(), &net);
    auto token = std::make_shared<char>(0);
    std::vector<std::string> seen;
    net.events(HouseAdFormat::AppOpen).loadFailed.add(token, [&](const std::string&, const std::string& why) {
        seen.push_back(why);
    });
    net.initialized.add(token, [&] { seen.emplace_back("initialised"); });
    net.configure({0.0, 1.0, 5.0, 3.0});
    // Loading before initialize() is reported as a failed load, and like other events it arrives
    // with the next step.
    net.loadAd(HouseAdFormat::AppOpen, "a");
    engine.step();
    EXPECT_EQ(seen, std::vector<std::string>{"the network is not initialised"});
    net.initialize();
    // The call only asks for initialisation; the state changes and the event is raised in the
    // frame that follows.
    EXPECT_FALSE(net.isInitialized());
    engine.step();
    EXPECT_TRUE(net.isInitialized());
    EXPECT_EQ(seen.back(), "initialised");
}

TEST_F(HouseAdNetworkTest, ShowPutsTheAdOnScreenAndReportsItsImpression) {
    loadReady(HouseAdFormat::Interstitial, "inter-1");
    net.showAd(HouseAdFormat::Interstitial, "inter-1", "home");
    EXPECT_FALSE(net.isReady(HouseAdFormat::Interstitial, "inter-1")) << "a shown ad is used up";
    std::optional<platform::HouseAdOverlay> overlay = net.currentOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->title, "Interstitial ad");
    EXPECT_EQ(overlay->unit, "inter-1");
    EXPECT_FALSE(overlay->rewarded);
    EXPECT_TRUE(log.empty()) << "events come at the frame's delayed-call stage, not inside the call";
    engine.step();
    // The impression is paid as soon as the ad is displayed, in the same frame and after the
    // displayed event.
    EXPECT_EQ(take(), (std::vector<std::string>{"INTER.displayed", "INTER.revenue"}));
    EXPECT_EQ(lastInfo.networkName, HouseAdNetwork::kNetworkName);
    EXPECT_EQ(lastInfo.adUnitIdentifier, "inter-1");
    EXPECT_EQ(lastInfo.adFormat, "INTER");
    EXPECT_EQ(lastInfo.placement, "home");
    EXPECT_GT(lastInfo.revenue, 0.0);

    // A click leaves the ad on screen; only the close press below takes it away.
    net.pressAd();
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"INTER.clicked"});
    net.pressClose();
    // The overlay goes at once, inside pressClose(), while the hidden event waits for the next
    // frame.
    EXPECT_FALSE(net.currentOverlay());
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"INTER.hidden"});
}

TEST_F(HouseAdNetworkTest, ShowFailsWithoutAReadyAdOrWhileAnotherIsOnScreen) {
    net.showAd(HouseAdFormat::Rewarded, "r");
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"REWARDED.displayFailed:the ad is not ready"});

    loadReady(HouseAdFormat::AppOpen, "a");
    loadReady(HouseAdFormat::Rewarded, "r");
    net.showAd(HouseAdFormat::AppOpen, "a");
    // Both ads are ready, so the refusal can come only from the app open ad that already holds the
    // screen.
    net.showAd(HouseAdFormat::Rewarded, "r");
    EXPECT_TRUE(net.isReady(HouseAdFormat::Rewarded, "r")) << "a failed show keeps the ad";
    engine.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"APPOPEN.displayed", "APPOPEN.revenue",
                                                "REWARDED.displayFailed:another ad is on screen"}));
}

// How a rewarded ad ends: who closes it and when, and whether it pays.
struct RewardCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool headless;
    double closeAfter; // < 0: nobody presses close
    // Seconds to run after the close press, or after the show when nobody presses close.
    double stepFor;
    // Events after the displayed and revenue pair, which the test takes off the log first.
    std::vector<std::string> expected;
};

// Takes the parameter through WithParamInterface because the fixture is already a testing::Test;
// TestWithParam would bring in that base a second time.
class RewardOutcomeTest : public HouseAdNetworkTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcomeTest, PaysOnlyWhenWatchedToTheEnd) {
    const RewardCase& c = GetParam();
    net.setHeadless(c.headless);
    loadReady(HouseAdFormat::Rewarded, "r");
    net.showAd(HouseAdFormat::Rewarded, "r");
    // Read before the first step, because the countdown runs from the call to showAd() and not
    // from the displayed event.
    const double shownAt = engine.time().now;
    engine.step();
    take();
    if (c.closeAfter >= 0) {
        stepSeconds(c.closeAfter);
        ASSERT_TRUE(net.currentOverlay());
        // For a close after 1 s, 61 frames have passed since the show, so about 5 - 1.017 = 3.983
        // s are left. After 5.1 s the difference is negative and the expected value stops at 0.
        EXPECT_NEAR(net.currentOverlay()->secondsLeft, std::max(0.0, 5.0 - (engine.time().now - shownAt)),
                    1e-3);
        EXPECT_EQ(net.currentOverlay()->watchedToEnd, c.closeAfter >= 5.0);
        net.pressClose();
    }
    stepSeconds(c.stepFor);
    EXPECT_EQ(take(), c.expected);
    EXPECT_FALSE(net.currentOverlay());
}

// In a window the reward needs the full 5 s: closing after 1 s pays nothing, after 5.1 s it pays,
// and the reward comes before hidden. A headless ad that runs to its own close at 3 s counts as
// watched although 3 is less than 5. The last case presses close at 1 s and then runs past the 3 s
// mark, which shows that the automatic close does not fire again or pay afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardOutcomeTest,
    testing::Values(RewardCase{"WindowClosedEarly", false, 1.0, 0.1, {"REWARDED.hidden"}},
                    RewardCase{"WindowWatched", false, 5.1, 0.1, {"REWARDED.reward", "REWARDED.hidden"}},
                    RewardCase{"HeadlessAutoClose", true, -1.0, 3.1, {"REWARDED.reward", "REWARDED.hidden"}},
                    RewardCase{"HeadlessClosedEarly", true, 1.0, 3.0, {"REWARDED.hidden"}}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// The first half never calls setHeadless(), so it relies on the network being headless from the
// start here. It looks at about 2.967 s and again at about 3.017 s, on either side of the 3 s
// automatic close.
TEST_F(HouseAdNetworkTest, HeadlessAdsCloseAfterTheAutoCloseTimeAndWindowAdsWait) {
    loadReady(HouseAdFormat::Interstitial, "i");
    net.showAd(HouseAdFormat::Interstitial, "i");
    stepSeconds(3.0 - 2 * kFrame);
    EXPECT_TRUE(net.currentOverlay());
    stepSeconds(3 * kFrame);
    EXPECT_FALSE(net.currentOverlay());

    net.setHeadless(false);
    loadReady(HouseAdFormat::Interstitial, "i");
    net.showAd(HouseAdFormat::Interstitial, "i");
    // Far beyond both the 5 s watch time and the 3 s automatic close: the ad stays up and its
    // countdown rests at exactly 0 instead of going negative.
    stepSeconds(20.0);
    ASSERT_TRUE(net.currentOverlay());
    EXPECT_TRUE(net.currentOverlay()->watchedToEnd);
    EXPECT_EQ(net.currentOverlay()->secondsLeft, 0.0f);
}

TEST_F(HouseAdNetworkTest, BannerLoadsOnCreationAndPaysEachTimeItComesOnScreen) {
    net.createBanner("b", platform::BannerPosition::BottomCenter);
    net.setBannerExtraParameter("b", "adaptive_banner", "true");
    net.setBannerBackgroundColor("b", {0, 0, 0, 1});
    net.showBanner("b");
    std::optional<platform::HouseBannerView> view = net.visibleBanner();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->loaded) << "shown before its ad arrives: the background alone";
    EXPECT_EQ(view->background, platform::Color(0, 0, 0, 1));
    stepSeconds(0.5 + 2 * kFrame);
    // Showing the banner before its ad arrived paid nothing; the impression counts once the loaded
    // ad is really visible.
    EXPECT_EQ(take(), (std::vector<std::string>{"BANNER.loaded", "BANNER.revenue"}));
    EXPECT_TRUE(net.visibleBanner()->loaded);
    net.showBanner("b"); // already on screen: no new impression
    engine.step();
    EXPECT_TRUE(take().empty());

    // The banner spans the full width and keeps a 320 to 50 shape, so at 1080 wide it is 168.75
    // high. A y of 0 is the bottom edge.
    platform::HouseAdRect rect = platform::bannerRect(*net.visibleBanner(), 1080, 1920);
    EXPECT_FLOAT_EQ(rect.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.y, 0.0f);
    EXPECT_FLOAT_EQ(rect.width, 1080.0f);
    EXPECT_FLOAT_EQ(rect.height, 1080.0f * 50 / 320);

    net.hideBanner("b");
    EXPECT_FALSE(net.visibleBanner());
    // The ad survives hiding, so coming back pays a new impression without another load event.
    net.showBanner("b");
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"BANNER.revenue"});
}

TEST_F(HouseAdNetworkTest, BannerWithoutFillRetriesByItself) {
    // Fill rate 0 makes the first load fail; the rate is raised again before the retry, so the
    // second request succeeds without any call from the test.
    configure({0.5, 0.0, 5.0, 3.0});
    std::vector<double> requests;
    net.loadRequested.add(token,
                          [&](HouseAdFormat, const std::string&) { requests.push_back(engine.time().now); });
    net.createBanner("b", platform::BannerPosition::BottomCenter);
    stepSeconds(1.0);
    EXPECT_EQ(take(), std::vector<std::string>{"BANNER.loadFailed:no fill"});
    configure({0.5, 1.0, 5.0, 3.0});
    stepSeconds(10.0);
    ASSERT_EQ(requests.size(), 2u);
    // The request fails after the 0.5 s latency and the network then waits 10 s, which puts the
    // second request 10.5 s after the first.
    EXPECT_NEAR(requests[1] - requests[0], 10.5, 2 * kFrame);
    EXPECT_EQ(take(), std::vector<std::string>{"BANNER.loaded"});
}

TEST_F(HouseAdNetworkTest, PressesRouteToTheCloseButtonTheAdAndTheBanner) {
    // Presses are hit-tested against the screen size, so it is fixed here to make the coordinates
    // below meaningful.
    platform::Screen::setSize(1080, 1920);
    EXPECT_FALSE(net.pressAt({540, 960})) << "nothing on screen: the game gets the press";

    net.createBanner("b", platform::BannerPosition::BottomCenter);
    net.setBannerExtraParameter("b", "adaptive_banner", "true");
    net.showBanner("b");
    stepSeconds(0.5 + 2 * kFrame);
    take();
    // A height of 20 lies inside the banner strip at the bottom, 168.75 px tall; 960 is above it,
    // so that press is left to the game.
    EXPECT_TRUE(net.pressAt({540, 20}));
    EXPECT_FALSE(net.pressAt({540, 960}));
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"BANNER.clicked"});

    loadReady(HouseAdFormat::Interstitial, "i");
    net.showAd(HouseAdFormat::Interstitial, "i");
    engine.step();
    take();
    EXPECT_TRUE(net.pressAt({540, 20})) << "the overlay covers the banner";
    platform::HouseAdRect close = platform::HouseAdOverlayLayout::of(1080, 1920).closeButton;
    EXPECT_TRUE(net.pressAt({close.x + close.width / 2, close.y + close.height / 2}));
    engine.step();
    // The press at the banner's place clicked the interstitial, and no banner click was logged.
    EXPECT_EQ(take(), (std::vector<std::string>{"INTER.clicked", "INTER.hidden"}));
}

TEST_F(HouseAdNetworkTest, SettingsOutOfRangeAreBroughtIntoRangeWithAMessage) {
    testing::internal::CaptureStderr();
    // The latency of -2 is raised to 0 and the fill rate of 1.5 lowered to 1. NaN cannot be
    // clamped and ends up as 5, the value SetUp had also set. The last setting is in range, so it
    // must stay as it is and cause no message.
    configure({-2.0, 1.5, std::nan(""), 3.0});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(net.settings().loadLatency, 0.0);
    EXPECT_EQ(net.settings().fillRate, 1.0);
    EXPECT_EQ(net.settings().rewardedWatchSeconds, 5.0);
    EXPECT_EQ(net.settings().headlessAutoClose, 3.0);
    EXPECT_NE(err.find("HouseAds_LoadLatency"), std::string::npos);
    EXPECT_NE(err.find("HouseAds_FillRate"), std::string::npos);
    EXPECT_NE(err.find("HouseAds_RewardedWatchSeconds"), std::string::npos);
    EXPECT_EQ(err.find("HouseAds_HeadlessAutoClose"), std::string::npos);
}

TEST_F(HouseAdNetworkTest, HandlersOfAGoneSubscriberAreDropped) {
    int calls = 0;
    auto owner = std::make_shared<char>(0);
    net.events(HouseAdFormat::AppOpen).loaded.add(owner, [&](const std::string&) { ++calls; });
    // One handler from the fixture and one from this test.
    EXPECT_EQ(net.events(HouseAdFormat::AppOpen).loaded.handlerCount(), 2u);
    // Drops the last strong reference. The dead handler must be skipped when the load event is
    // raised, and after that it is no longer counted either.
    owner.reset();
    loadReady(HouseAdFormat::AppOpen, "a");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(net.events(HouseAdFormat::AppOpen).loaded.handlerCount(), 1u);
}

// Leaves one load halfway through its latency and one show whose events are not raised yet. There
// is nothing to compare: the test passes if tearing down the engine in this state does no harm.
TEST_F(HouseAdNetworkTest, EventsStillPendingWhenTheEngineEndsAreDropped) {
    loadReady(HouseAdFormat::Interstitial, "i");
    net.loadAd(HouseAdFormat::Rewarded, "r");
    net.showAd(HouseAdFormat::Interstitial, "i");
    // The fixture's engine goes with these still queued; ASan checks nothing touches the network.
}

} // namespace
