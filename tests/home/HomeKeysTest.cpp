// The home screen without a mouse, through the real scene builder: the focus order of the HUD,
// the arrows between rooms, Escape on each panel, and the sound switch with its key.
#include "support/HomeScene.h"

#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "home/GamePanelScript.h"
#include "home/RoomsScript.h"
#include "home/UIScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

using testsupport::HomeScene;

namespace {

// Injected keys reach the scripts through an engine step, so each change of a key gets a frame of
// its own. The tests call start() themselves, which lets one of them write a saved record first.
class HomeKeysTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void TearDown() override {
        GameControllerScript::moveCamera = false;
        GameControllerScript::isCameraInit = false;
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }
    void key(const std::string& name, bool down) {
        platform::Input::injectKey(name, down);
        world.engine().step();
    }
    // Press and release take two frames; the release is what lets the same key be stroked again,
    // as with the two "left" strokes below.
    void stroke(const std::string& name) {
        key(name, true);
        key(name, false);
    }
    // Asks the navigator afresh from the current canvases, so the list holds what can be reached
    // at this moment and leaves out controls covered by a panel.
    static std::vector<std::string> focusOrder() {
        std::vector<std::string> names;
        const platform::EventSystem& events = *platform::EventSystem::find();
        for (const platform::Selectable* s : platform::FocusNavigator::order(events.canvases()))
            names.push_back(s->gameObject().name);
        return names;
    }
    static bool active(const std::string& path) { return HomeScene::object(path).activeInHierarchy(); }
    // Reads the file and not UserData::Instance, so a change made only in memory does not show.
    // The result is dereferenced at once, so a record that parses must already be on disk.
    static UserData savedRecord() {
        return *UserDataJson::parse(platform::Storage::readFile(UserData::filePath()).value_or(""));
    }
};

TEST_F(HomeKeysTest, TabReadsTheHudTopToBottomAndLeftToRight) {
    home.start();
    const std::vector<std::string> order = focusOrder();
    // Clamped to the length of the list: with fewer than seven entries the comparison fails and
    // prints both lists instead of reading past the end.
    const std::vector<std::string> top(order.begin(),
                                       order.begin() + std::min<long>(static_cast<long>(order.size()), 7));
    EXPECT_EQ(top, (std::vector<std::string>{"PlayBar", "FoodBar", "WashBar", "SleepBar", "FitnessBar",
                                             "ChangeCharacterButton", "GuideButton"}));
    ASSERT_GE(order.size(), 3u);
    const std::vector<std::string> bottom(order.end() - 3, order.end());
    EXPECT_EQ(bottom, (std::vector<std::string>{"PreviousRoomButton", "PlayGamesButton", "NextRoomButton"}));
    EXPECT_NE(std::find(order.begin(), order.end(), "SoundButton"), order.end());

    // The chooser's shade covers the HUD: only its own buttons are left to visit.
    home.click("PlayGamesButton");
    ASSERT_TRUE(home.stepUntil([] { return active("ChooseGamePanel"); }, 2.0f));
    EXPECT_EQ(focusOrder(), (std::vector<std::string>{"CloseButton", "FlappyButton", "JumpButton",
                                                      "RunButton", "TrainButton", "HideAndSeekButton"}));
}

TEST_F(HomeKeysTest, ArrowsChangeRoomsThroughTheRoomButtons) {
    home.start();
    ASSERT_EQ(RoomsScript::roomIndex, 0);
    stroke("right");
    EXPECT_EQ(RoomsScript::roomIndex, 1);
    // From room 1 the first stroke returns to 0 and the second wraps round to 4, the last room.
    stroke("left");
    stroke("left");
    EXPECT_EQ(RoomsScript::roomIndex, 4) << "wrapping, as the buttons do";
    // While the buttons are disabled (the pet is busy), so are their keys.
    UIScript::Instance->SetButtonsStatus(false);
    stroke("right");
    EXPECT_EQ(RoomsScript::roomIndex, 4);
}

// Both members are plain function pointers, so the lambdas in the table cannot capture anything;
// they reach the scene through the argument or through static instances.
struct PanelCase {
    const char* name;
    void (*open)(HomeScene&);
    bool (*isOpen)();
};

void clickPath(HomeScene& home, const char* path) { home.click(path); }

// The lambdas run only inside a test, after home.start(), so the instances they use exist by then.
const PanelCase kPanels[] = {
    {"Quests", [](HomeScene& h) { clickPath(h, "DailyQuestButton"); },
     [] { return HomeScene::object("DailyPanel").activeSelf(); }},
    {"Guide", [](HomeScene& h) { clickPath(h, "GuideButton"); },
     [] { return UIScript::Instance->showGuideTextPanel; }},
    {"RateUs", [](HomeScene&) { UIScript::Instance->rateUs->setActive(true); },
     [] { return UIScript::Instance->rateUs->activeSelf(); }},
    {"Chooser",
     [](HomeScene& h) {
         clickPath(h, "PlayGamesButton");
         // The panel appears at the end of the camera's flight, so the click alone is not enough.
         // The check below also counts moveCamera as open, so Escape must end the flight state as
         // well as hide the panel.
         h.stepUntil([] { return HomeScene::object("ChooseGamePanel").activeSelf(); }, 2.0f);
     },
     [] { return HomeScene::object("ChooseGamePanel").activeSelf() || GameControllerScript::moveCamera; }},
    {"Shop",
     [](HomeScene& h) {
         clickPath(h, "FoodBar");
         clickPath(h, "ShopButton");
     },
     [] { return HomeScene::object("ShopPanel").activeSelf(); }},
};

// Takes the key helpers from the fixture and adds the parameter, so each row of the table becomes
// a test of its own.
class EscapeTest : public HomeKeysTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(EscapeTest, EscapeClosesThePanelOnTop) {
    home.start();
    GetParam().open(home);
    ASSERT_TRUE(GetParam().isOpen()) << "the panel did not open";
    const std::vector<std::string> order = focusOrder();
    // FitnessBar stands for the HUD here: if it is in the focus order, the panel does not cover
    // the controls behind it.
    const bool hudInReach = std::find(order.begin(), order.end(), "FitnessBar") != order.end();
    // The guide opens beside the HUD, which stays in reach; every other panel covers it.
    EXPECT_EQ(hudInReach, std::string(GetParam().name) == "Guide");
    stroke("escape");
    world.engine().step();
    EXPECT_FALSE(GetParam().isOpen());
    stroke("escape");
    EXPECT_FALSE(GetParam().isOpen()) << "a second Escape does not open it again";
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Panels, EscapeTest, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeKeysTest, EscapeOverTheShopClosesTheNoticeFirst) {
    // Written before start() loads the record, so the scene opens with no coins and the item
    // cannot be bought.
    home.saveRecord([](UserData& d) { d.coin = 0; });
    home.start();
    home.click("FoodBar");
    home.click("ShopButton");
    home.click("ShopContent/ShopItem5"); // too dear
    ASSERT_TRUE(active("NoEnoughCoinsPanel"));
    // One stroke may close one layer only: the shop under the notice has to survive both frames of
    // the same key press.
    stroke("escape");
    EXPECT_FALSE(active("NoEnoughCoinsPanel"));
    EXPECT_TRUE(active("ShopPanel"));
    stroke("escape");
    EXPECT_FALSE(active("ShopPanel"));
}

TEST_F(HomeKeysTest, TheSpeakerAndTheMKeySwitchTheSoundAndSaveIt) {
    home.start();
    // The same Image is kept for the whole test, because the switch changes its sprite and not the
    // object.
    const platform::Image* icon = HomeScene::object("SoundButton/Icon").getComponent<platform::Image>();
    ASSERT_TRUE(icon && icon->sprite);
    EXPECT_EQ(icon->sprite->name(), "sound_on");

    // This loop is started before the switch, to show that running sound is stopped; "Coin" is
    // started after it, to show that new sound is refused.
    AudioManager::Instance->Play("sleep", true, 1.0f);
    home.click("SoundButton");
    EXPECT_FALSE(UserData::Instance->isMusicOn);
    EXPECT_FALSE(savedRecord().isMusicOn) << "the switch is saved";
    EXPECT_EQ(icon->sprite->name(), "sound_off");
    // A name that is not in the list counts as not playing. For "Coin" the last check of the test
    // proves that the name is found.
    const auto playing = [](const char* name) {
        for (const AudioManager::Sound& s : AudioManager::Instance->sounds)
            if (s.name == name) return s.source->isPlaying();
        return false;
    };
    EXPECT_FALSE(playing("sleep")) << "a loop does not go on once the sound is off";
    AudioManager::Instance->Play("Coin", false, 1.0f);
    EXPECT_FALSE(playing("Coin"));

    stroke("m");
    EXPECT_TRUE(UserData::Instance->isMusicOn);
    EXPECT_TRUE(savedRecord().isMusicOn);
    EXPECT_EQ(icon->sprite->name(), "sound_on");
    AudioManager::Instance->Play("Coin", false, 1.0f);
    EXPECT_TRUE(playing("Coin"));
}

} // namespace
