/*
 * Presses the bedroom's sleep switch in a running home scene and checks that the room, the HUD,
 * the pet, the sound and the saved file change together. Tests that need a special record write it
 * with saveRecord before home.start(), so that the scene boots from it. After that they step
 * frames and compare the live objects with the JSON read back from disk. expectDarkRoom gathers
 * the checks that tell the sleeping room from the lit one.
 */
#include "support/HomeScene.h"

#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "home/UIScript.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/SleepPanelScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

using testsupport::HomeScene;

namespace {

class SleepPanelScriptTest : public ::testing::Test {
protected:
    // The world is declared before the scene that is built on it, so it is constructed first and
    // destroyed last.
    testsupport::GameWorld world;
    HomeScene home{world};

    void TearDown() override {
        // These instances are static and would otherwise carry their state into the next test.
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Returns the raw text of the file, which lets a test detect a save by comparing strings. A
    // file that cannot be opened gives an empty string, on which the parse in saved() would throw.
    static std::string savedFile() {
        std::ifstream in(UserData::filePath());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static nlohmann::json saved() { return nlohmann::json::parse(savedFile()); }
    static SleepPanelScript& room() {
        return *HomeScene::object("SleepPanel").getComponent<SleepPanelScript>();
    }
    static bool soundPlaying(const std::string& name) {
        // The first sound of that name decides; one without a source counts as silent, as does a
        // name that is not in the list.
        for (const AudioManager::Sound& s : AudioManager::Instance->sounds)
            if (s.name == name) return s.source && s.source->isPlaying();
        return false;
    }
    // Every HUD button that leads away from the room.
    static std::vector<platform::Button*> hudButtons() {
        UIScript& ui = *UIScript::Instance;
        std::vector<platform::Button*> buttons{ui.NextRoomButton, ui.PreviousRoomButton,
                                               ui.ChangeCharacterButton, ui.GuideButton};
        // Each child of Progresses has to carry a Button, since expectDarkRoom dereferences every
        // entry of the list.
        for (std::size_t i = 0; i < ui.Progresses->childCount(); ++i)
            buttons.push_back(ui.Progresses->child(i)->getComponent<platform::Button>());
        return buttons;
    }
    // Holds all parts to one flag, so a half-done switch, such as lights out with the HUD still
    // free, fails.
    static void expectDarkRoom(bool dark) {
        SleepPanelScript& r = room();
        EXPECT_EQ(r.NightSky->activeSelf(), dark);
        EXPECT_EQ(r.Lights->activeSelf(), !dark);
        EXPECT_EQ(r.RoomLights->activeSelf(), !dark);
        EXPECT_EQ(r.SleepButton->image()->sprite, dark ? r.lightOn : r.lightOff);
        EXPECT_EQ(soundPlaying("sleep"), dark);
        for (platform::Button* b : hudButtons())
            EXPECT_EQ(b->interactable, !dark) << b->gameObject().name;
    }
};

// How light the switch's picture is: the mean lightness of its opaque pixels, 0..1.
float lightnessOfSwitch() {
    const auto& sprite = HomeScene::object("SleepButton").getComponent<platform::Image>()->sprite;
    // -1 stands for "nothing to measure" and lies outside the range of real results, 0 to 1.
    if (!sprite || !sprite->texture()) return -1.0f;
    const platform::Texture& t = *sprite->texture();
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const platform::Color c = t.pixel(x, y);
            if (c.a < 0.5f) continue;
            // The usual luma weights for red, green and blue, which add up to 1: white counts as
            // 1.0 and pure green as 0.587.
            sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            ++count;
        }
    return count ? static_cast<float>(sum / count) : -1.0f;
}

// The switch shows what a press brings, not the state the room is in: the night in the lit
// room, the day in the dark one.
TEST_F(SleepPanelScriptTest, TheSwitchShowsTheNightInTheLitRoomAndTheDayInTheDarkOne) {
    home.start();
    home.click("SleepBar");
    const float lit = lightnessOfSwitch();
    // Rules out the -1 of a missing picture, which would otherwise pass the upper bound below.
    EXPECT_GE(lit, 0.0f);
    EXPECT_LT(lit, 0.45f) << "a press puts the pet to sleep: a night picture";
    home.click("SleepButton");
    ASSERT_TRUE(UserData::Instance->isSleeping);
    const float dark = lightnessOfSwitch();
    EXPECT_GT(dark, lit + 0.2f) << "a press wakes the pet: a day picture, far lighter";
}

TEST_F(SleepPanelScriptTest, SleepingFromNearlyFullFillsInHalfASecondThenStopsSaving) {
    home.saveRecord([](UserData& d) { d.SleepProgress = 0.95f; });
    home.start();
    home.click("SleepBar");
    home.click("SleepButton");
    ASSERT_TRUE(UserData::Instance->isSleeping);
    expectDarkRoom(true);

    // The wall clock moves a second a frame, so every save leaves a new stamp in the file.
    int lastChange = 0;
    std::string before = savedFile();
    // 90 frames are 1.5 seconds, about three times what the filling needs, so a long stretch
    // remains in which no save may happen.
    for (int frame = 1; frame <= 90; ++frame) {
        world.clock().advance(platform::TimeSpan::fromSeconds(1));
        world.engine().step();
        const std::string now = savedFile();
        // Ends up as the number of the last frame that altered the file.
        if (now != before) lastChange = frame;
        before = now;
    }
    EXPECT_EQ(UserData::Instance->sleepProgress(), 1.0f);
    EXPECT_EQ(saved()["SleepProgress"], 1.0f);
    // 0.05 at 0.1 a second is 30 frames; the clicks' frames already gave a little.
    EXPECT_GE(lastChange, 25);
    // If saving went on after the need was full, the moving clock would push this to 90.
    EXPECT_LE(lastChange, 31);
}

TEST_F(SleepPanelScriptTest, SleepingStartShowsTheDarkRoomWithTheHudLockedAndRestFilling) {
    home.saveRecord([](UserData& d) {
        d.isSleeping = true;
        d.SleepProgress = 0.2f;
    });
    home.start();
    world.stepSeconds(1.0f);
    expectDarkRoom(true);
    EXPECT_TRUE(HomeScene::object("SleepPanel").activeSelf());
    const CharacterScript& pet = *CharacterScript::Instance;
    EXPECT_TRUE(pet.SleepEye1->activeSelf());
    EXPECT_FALSE(pet.Eye1->gameObject().activeSelf());
    // After a second either of the two sleep clips may be running, so both names are accepted.
    const std::string state = pet.CharacterAnimator->currentStateName();
    EXPECT_TRUE(state == "5_Sleep_Animation_1" || state == "6_Sleep_Animation_2") << state;
    // At 0.1 a second the value should be near 0.3 by now; only the rise is checked, not the exact
    // amount.
    EXPECT_GT(UserData::Instance->sleepProgress(), 0.2f);
}

TEST_F(SleepPanelScriptTest, EachPressSendsItsEventAndAsksForOneInterstitial) {
    home.start();
    home.click("SleepBar");
    // Lets the startup check finish and then discards what was recorded, so that the counts below
    // hold only what the two presses sent.
    platform::AnalyticsClient::waitForStartupCheck();
    (void)platform::AnalyticsClient::takeRecentEvents();

    home.click("SleepButton");
    world.stepSeconds(2.0f);
    home.click("SleepButton");
    const std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    // Two presses, two events: the waking press sends Sleep_Count just as the one that starts the
    // sleep does.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Sleep_Count"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Inter_ads_Request"), 2);

    // Awake again: saved, lit, idle, the HUD free.
    EXPECT_EQ(saved()["isSleeping"], false);
    expectDarkRoom(false);
    EXPECT_EQ(CharacterScript::Instance->CharacterAnimator->currentStateName(), "1_ldle_Animation");
    EXPECT_EQ(CharacterScript::Instance->transform().position(), platform::Vec3(0.0f));
}

} // namespace
