/*
 * Plays the wash panel through touches on its water, soap and toilet buttons and checks the wash
 * progress, the dirt shown, the bubbles, the buttons and the analytics events. A press on a tool's
 * button starts it, moves carry the finger over or off the pet, and a release ends it, with water
 * and soap differing in where that release counts. The tests share static state such as
 * isWatering, isSoaping and isToilet, and they read events through takeRecentEvents, which hands
 * over what has gathered since the last call.
 */
#include "BathroomFixture.h"

#include "home/UIScript.h"
#include "platform/clock/StampText.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

#include <cmath>

using platform::Input;

namespace {

class WashPanelScriptTest : public BathroomFixture {};

TEST_F(WashPanelScriptTest, WateringCleansAtItsRateAndEndsOnAReleaseAnywhere) {
    openBathroom([](UserData& d) { d.washProgress(0.3f); });
    // Puts a minute between opening the room and watering, so the stamp checked below can only
    // come from the watering.
    world.clock().advance(platform::TimeSpan::fromMinutes(1));
    const std::string now = platform::StampText::format(platform::Clock::localNow());

    pressOn("WatterButton");
    ASSERT_TRUE(WashPanelScript::isWatering);
    EXPECT_TRUE(room().Water->activeInHierarchy());
    EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "Shower_Count"), 1);
    moveTo(onPet(1.8f));
    // Read after the move, so that water falling on the way to the pet is not counted. Three
    // seconds at 0.01 a second then give 0.03.
    const float before = wash();
    world.stepSeconds(3.0f);
    EXPECT_NEAR(wash() - before, 0.03f, 0.001f);
    EXPECT_EQ(UserData::Instance->lastWashTime, now);
    // The jet came along to the finger, keeping its own depth.
    EXPECT_NEAR(room().Water->transform().position().z, -1.7f, 1e-4f);
    EXPECT_NEAR(room().Water->transform().position().y,
                CharacterScript::Instance->transform().position().y + 1.8f, 0.6f);

    moveTo(offPet());
    const float offPetWash = wash();
    world.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(wash(), offPetWash) << "water that misses the pet cleans nothing";
    // The finger is off the pet here, and the watering must stop all the same; soaping would go
    // on.
    release();
    EXPECT_FALSE(WashPanelScript::isWatering);
    EXPECT_FALSE(room().Water->activeSelf());
    EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "Inter_ads_Request"), 1);
}

TEST_F(WashPanelScriptTest, WateringACleanPetStillRenewsTheWashTime) {
    openBathroom([](UserData& d) { d.washProgress(1.0f); });
    pressOn("WatterButton");
    moveTo(onPet(1.8f));
    // The clock jumps after the finger is already on the pet, so the stamp has to be renewed by
    // the watering frame that follows and not by the press.
    world.clock().advance(platform::TimeSpan::fromMinutes(7));
    world.engine().step();
    EXPECT_EQ(wash(), 1.0f);
    EXPECT_EQ(UserData::Instance->lastWashTime, platform::StampText::format(platform::Clock::localNow()));
}

// The spots and the flies go as the pet gets cleaner, whatever cleans it: the jet and the
// toilet's rinse as well as the bubbles.
TEST_F(WashPanelScriptTest, TheDirtFollowsTheWaterAndTheToilet) {
    openBathroom([](UserData& d) { d.washProgress(0.495f); });
    ASSERT_EQ(dirtShown(), 3);
    ASSERT_TRUE(flies());
    pressOn("WatterButton");
    moveTo(onPet(1.8f));
    // One second of water takes 0.495 to about 0.505, just past 0.5, where the third spot and the
    // flies go.
    world.stepSeconds(1.0f);
    ASSERT_GT(wash(), 0.5f);
    EXPECT_EQ(dirtShown(), 2);
    EXPECT_FALSE(flies());
    release();

    UserData::UpdateUserData([] { UserData::Instance->washProgress(0.2f); });
    // The record was changed directly, so the pet is told to look at it again before the spots are
    // counted.
    CharacterScript::Instance->checkWashProgress();
    ASSERT_EQ(dirtShown(), 4);
    home.click("ToiletButton");
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isToilet; }, 15.0f));
    // The visit adds 0.5 to the 0.2 set above, and 0.7 leaves two spots.
    EXPECT_FLOAT_EQ(wash(), 0.7f);
    EXPECT_EQ(dirtShown(), 2);
    EXPECT_FALSE(flies());
}

TEST_F(WashPanelScriptTest, DraggingAtAHighFrameRateSpawnsAtMostOneBubbleATenthOfASecond) {
    openBathroom();
    pressOn("SoapButton");
    ASSERT_TRUE(WashPanelScript::isSoaping);
    EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "Soap_Count"), 1);
    constexpr float kDt = 1.0f / 240.0f;
    std::vector<float> spawnTimes;
    std::size_t seen = 0;
    // Up the pet's front from the legs to the top of the head and back down, over 1.5 s.
    for (int frame = 0; frame < 360; ++frame) {
        const float t = static_cast<float>(frame) / 180.0f;
        // t runs from 0 to just under 2 over the 360 frames, so the height climbs from 0.8 to 4.4
        // at frame 180 and comes down again; frame 90 is at 2.6. The side changes on each frame,
        // which keeps the finger from resting on a bubble.
        const float height = 0.8f + 3.6f * (t < 1.0f ? t : 2.0f - t);
        moveTo(onPet(height, frame % 2 == 0 ? 0.2f : -0.2f), kDt);
        const std::size_t now = bubbles().size();
        if (now > seen) spawnTimes.push_back(platform::Time::time());
        // The difference is unsigned, so a bubble that vanished during the drag would wrap to a
        // huge number and fail here too.
        EXPECT_LE(now - seen, 1u);
        seen = now;
    }
    // Without several spawns the gap check below would pass with little or nothing to compare.
    ASSERT_GE(spawnTimes.size(), 5u) << "the drag lays bubbles";
    for (std::size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_GT(spawnTimes[i] - spawnTimes[i - 1], 0.1f - 1e-4f) << "bubble " << i;
}

TEST_F(WashPanelScriptTest, HoldingStillOnABubbleGrowsItToItsLimit) {
    openBathroom();
    pressOn("SoapButton");
    moveTo(onPet(1.8f));
    for (int i = 0; i < 30; ++i)
        world.engine().step();
    ASSERT_EQ(bubbles().size(), 1u) << "the bubble under the finger takes the ray from the pet";
    const platform::Vec3 scale = bubbles()[0]->transform().localScale();
    // Growth goes on until the scale has reached 1.5 and may overshoot a little in its last step,
    // hence a range and not one value.
    EXPECT_GE(scale.y, 1.5f);
    EXPECT_LT(scale.y, 1.6f);
    EXPECT_FLOAT_EQ(scale.x, scale.y);
}

TEST_F(WashPanelScriptTest, AReleaseOverNothingKeepsSoapingUntilAReleaseOverThePet) {
    openBathroom();
    pressOn("SoapButton");
    moveTo(offPet());
    release();
    EXPECT_TRUE(WashPanelScript::isSoaping);
    EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "Inter_ads_Request"), 0);

    // The next touch straight on the pet soaps without the button.
    Input::injectPress(onPet(1.5f));
    world.engine().step();
    world.engine().step();
    EXPECT_EQ(bubbles().size(), 1u);
    release();
    EXPECT_FALSE(WashPanelScript::isSoaping);
    EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "Inter_ads_Request"), 1);
}

TEST_F(WashPanelScriptTest, ToiletCompletesItsQuestOnceAndCountsEveryPress) {
    openBathroom();
    // The second round finds the quest already completed; it must stay so with its reward
    // unclaimed, while the press is still counted as an event.
    for (int press = 1; press <= 2; ++press) {
        home.click("ToiletButton");
        EXPECT_TRUE(CharacterScript::isToilet);
        EXPECT_TRUE(UserData::Instance->listDailyQuest[2].isCompleted);
        EXPECT_FALSE(UserData::Instance->listDailyQuest[2].rewardReceived);
        EXPECT_EQ(count(platform::AnalyticsClient::takeRecentEvents(), "WC_Count"), 1) << "press " << press;
        for (platform::Button* b : {room().WatterButton, room().SoapButton, room().ToiletButton})
            EXPECT_FALSE(b->interactable);
        EXPECT_FALSE(UIScript::Instance->NextRoomButton->interactable);

        // Greyed-out buttons do nothing: no watering, no soaping, no second visit.
        pressOn("WatterButton");
        EXPECT_FALSE(WashPanelScript::isWatering);
        EXPECT_FALSE(room().Water->activeSelf());
        release();
        pressOn("SoapButton");
        EXPECT_FALSE(WashPanelScript::isSoaping);
        release();
        home.click("ToiletButton");
        // Taken once into a list, because a second call would no longer hold the events that the
        // three counts look for.
        const std::vector<std::string> greyed = platform::AnalyticsClient::takeRecentEvents();
        EXPECT_EQ(count(greyed, "Shower_Count") + count(greyed, "Soap_Count") + count(greyed, "WC_Count"), 0);

        ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isToilet; }, 15.0f))
            << "the toilet clip ends";
        for (platform::Button* b : {room().WatterButton, room().SoapButton, room().ToiletButton})
            EXPECT_TRUE(b->interactable);
        EXPECT_TRUE(UIScript::Instance->NextRoomButton->interactable);
        (void)platform::AnalyticsClient::takeRecentEvents();
    }
}

TEST_F(WashPanelScriptTest, BubblesGoWhenThePetGoesToTheToiletOrTheRoomChanges) {
    openBathroom();
    for (const char* leave : {"ToiletButton", "NextRoomButton"}) {
        pressOn("SoapButton");
        moveTo(onPet(1.2f));
        moveTo(onPet(3.6f));
        // The two touches are far apart in height, and this wait outlasts the 0.1 s spacing
        // between bubbles, so there are exactly two.
        world.stepSeconds(0.2f);
        release();
        ASSERT_EQ(bubbles().size(), 2u) << leave;
        home.click(leave);
        EXPECT_TRUE(bubbles().empty()) << leave;
        // The bubbles are gone from the lookup straight after the click, but the container's
        // children are counted one frame later, when the removal has gone through.
        world.engine().step();
        EXPECT_EQ(room().Soaps->childCount(), 0u) << leave;
        // The buttons stay greyed out while the pet is on the toilet, so the next round has to
        // wait for the end. After a room change this returns without delay.
        ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isToilet; }, 15.0f));
    }
}

} // namespace
