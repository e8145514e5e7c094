/*
 * Follows the rating prompt from its appearance on the home screen to each way out of it: choosing
 * stars, closing, and rating with or without a working store service. StoreReview and AppInfo keep
 * static counts and lists of what was asked for and opened, so SetUp clears them and the tests
 * read them after running some frames. An answer sets appRated in memory only, and savedAppRated()
 * reads the file to tell the two apart.
 */
#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "home/AppRating.h"
#include "home/RateUsPanelScript.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AppInfo.h"
#include "platform/services/StoreReview.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"

using platform::AppInfo;
using platform::StoreReview;
using testsupport::HomeScene;

namespace {

class RateUsPanelScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void SetUp() override {
        StoreReview::reset();
        AppInfo::reloadIdentifier();
        AppInfo::clearOpenedUrls();
        (void)AppInfo::takeRecentlyOpened();
    }
    void TearDown() override {
        StoreReview::reset();
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Three minutes on the home screen, then a room change brings the prompt up.
    void openPrompt() {
        home.start();
        // The clock jumps in one go after start(), since time on the home screen is what counts.
        // The extra second keeps the test clear of the exact limit.
        world.clock().advance(platform::TimeSpan::fromMinutes(3) + platform::TimeSpan::fromSeconds(1));
        home.click("NextRoomButton");
        ASSERT_TRUE(prompt().gameObject().activeSelf());
    }
    // Looks the object up again on each call and finds it while hidden too, which the checks after
    // closing depend on.
    static RateUsPanelScript& prompt() {
        return *HomeScene::object("rateUs").getComponent<RateUsPanelScript>();
    }
    static bool savedAppRated() {
        return UserDataJson::parse(*platform::Storage::readFile(UserData::filePath()))->appRated;
    }
    // Built from the host and identifier the app itself reports, so the expected page follows the
    // build's settings.
    static std::string storePage() {
        return "https://" + AppInfo::storeHost() + "/store/apps/details?id=" + AppInfo::identifier();
    }
};

TEST_F(RateUsPanelScriptTest, StarsLightUpToTheOneChosen) {
    openPrompt();
    RateUsPanelScript& p = prompt();
    // With one sprite in both fields each star would read as gold, and the rows below would prove
    // nothing.
    ASSERT_TRUE(p.goldStar && p.greystar && p.goldStar != p.greystar);
    // Spells the row as five characters. A sprite that is neither gold nor grey gives '?', which
    // no expected row contains, so a wrong picture fails as well.
    auto shown = [&] {
        std::string lit;
        for (int j = 0; j < 5; ++j) {
            const auto& sprite =
                p.stars->child(static_cast<std::size_t>(j))->getComponent<platform::Image>()->sprite;
            lit += sprite == p.goldStar ? 'G' : sprite == p.greystar ? '-' : '?';
        }
        return lit;
    };
    // The names count from 0, so Star2 is the third star and lights three. Star0 afterwards must
    // also put the other two out.
    home.click("Star2");
    EXPECT_EQ(shown(), "GGG--");
    home.click("Star0");
    EXPECT_EQ(shown(), "G----");
    EXPECT_FALSE(UserData::Instance->appRated) << "choosing is not answering";
}

TEST_F(RateUsPanelScriptTest, CloseMarksRatedWithoutSavingAndNeverAsksTheStore) {
    openPrompt();
    home.click("closeButton");
    EXPECT_FALSE(prompt().gameObject().activeSelf());
    EXPECT_TRUE(UserData::Instance->appRated);
    EXPECT_FALSE(savedAppRated()) << "appRated waits for the next save";
    // A second of frames gives any request set off by closing the time to reach the counters.
    world.stepSeconds(1.0f);
    EXPECT_EQ(StoreReview::requestCount(), 0);
    EXPECT_EQ(StoreReview::launchCount(), 0);
    EXPECT_TRUE(AppInfo::takeRecentlyOpened().empty());
    UserData::UpdateUserData();
    EXPECT_TRUE(savedAppRated());

    // Answered: later room changes leave it hidden.
    home.click("NextRoomButton");
    EXPECT_FALSE(prompt().gameObject().activeSelf());
}

TEST_F(RateUsPanelScriptTest, RateWithoutAStoreOpensTheStorePageOnce) {
    ASSERT_FALSE(AppInfo::storeHost().empty());
    openPrompt();
    home.click("Star4");
    home.click("rateButton");
    EXPECT_FALSE(prompt().gameObject().activeSelf());
    EXPECT_TRUE(UserData::Instance->appRated);
    EXPECT_FALSE(savedAppRated());
    world.stepSeconds(2.0f);
    // Taking the list empties it, so the empty list two seconds later means that no second page
    // was opened.
    EXPECT_EQ(AppInfo::takeRecentlyOpened(), std::vector<std::string>{storePage()});
    // The request is counted although no service answers it; without a ticket there is nothing to
    // launch, and the page is the fallback.
    EXPECT_EQ(StoreReview::requestCount(), 1);
    EXPECT_EQ(StoreReview::launchCount(), 0);
    world.stepSeconds(2.0f);
    EXPECT_TRUE(AppInfo::takeRecentlyOpened().empty());
}

TEST_F(RateUsPanelScriptTest, ATicketServesOneLaunchSoTheNextAsksForAFreshOne) {
    StoreReview::setServiceAvailable(true);
    openPrompt();
    AppRating& flow = *prompt().appRating;
    platform::GameObject* named = platform::SceneManager::find("appRating");
    ASSERT_NE(named, nullptr) << "the flow's object carries its field's name";
    EXPECT_EQ(named->getComponent<AppRating>(), &flow);
    EXPECT_EQ(StoreReview::requestCount(), 0) << "the prompt's flow asks only when the player rates";
    home.click("rateButton");
    ASSERT_TRUE(home.stepUntil([] { return StoreReview::launchCount() == 1; }, 2.0f));
    world.stepSeconds(0.5f);
    EXPECT_EQ(StoreReview::requestCount(), 1);
    // The launch must use the ticket up. If it stayed, RateAndReview() below would launch with it
    // again and the request count would remain 1.
    EXPECT_FALSE(flow._reviewInfo);

    flow.RateAndReview();
    ASSERT_TRUE(home.stepUntil([] { return StoreReview::launchCount() == 2; }, 2.0f));
    world.stepSeconds(0.5f);
    EXPECT_EQ(StoreReview::requestCount(), 2);
    EXPECT_TRUE(AppInfo::takeRecentlyOpened().empty()) << "both prompts were shown";
}

// A store that gives a ticket but cannot show the prompt with it.
TEST_F(RateUsPanelScriptTest, AFailedLaunchOpensTheStorePage) {
    StoreReview::setServiceAvailable(true);
    openPrompt();
    AppRating& flow = *prompt().appRating;
    flow._reviewInfo = StoreReview::Ticket{424242}; // never issued
    home.click("rateButton");
    world.stepSeconds(1.0f);
    // A ticket already in hand makes the flow skip the request. The failed launch is still
    // counted, and the store page opens in its place.
    EXPECT_EQ(StoreReview::requestCount(), 0);
    EXPECT_EQ(StoreReview::launchCount(), 1);
    EXPECT_EQ(AppInfo::takeRecentlyOpened(), std::vector<std::string>{storePage()});
}

} // namespace
