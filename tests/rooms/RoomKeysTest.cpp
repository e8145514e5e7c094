// The care rooms without a mouse: a key feeds the kitchen's food straight to the head, and a key
// held on the bathroom's water or soap button washes the pet until it goes up.
#include "rooms/BathroomFixture.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "rooms/EatingPanelScript.h"

#include <string>

namespace {

class RoomKeysTest : public BathroomFixture {
protected:
    void TearDown() override {
        CharacterScript::isEating = false;
        WashPanelScript::keyGesture = false;
        BathroomFixture::TearDown();
    }
    void key(const std::string& name, bool down) {
        platform::Input::injectKey(name, down);
        world.engine().step();
    }
    void stroke(const std::string& name) {
        key(name, true);
        key(name, false);
    }
    /// Tabs until the focus is on the object of that name; false when it never gets there.
    bool focusOn(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            const platform::Selectable* s = platform::EventSystem::find()->focus().focused();
            if (s && s->gameObject().name == name) return true;
            stroke("tab");
        }
        return false;
    }
    static int worms() { return UserData::Instance->listFoods[0].amount; }
};

TEST_F(RoomKeysTest, TheFKeyFeedsTheFoodOnShowStraightToTheHead) {
    home.start();
    stroke("right");
    world.engine().step();
    ASSERT_EQ(RoomsScript::roomIndex, 1);
    ASSERT_EQ(worms(), 1);
    stroke("f");
    EXPECT_EQ(worms(), 0);
    EXPECT_FLOAT_EQ(UserData::Instance->EatingProgress, 0.2f);
    EXPECT_TRUE(UserData::Instance->listDailyQuest[0].isCompleted) << "Feed once";
    EXPECT_TRUE(CharacterScript::isEating);
    EXPECT_FALSE(EatingPanelScript::Instance->holdingFood) << "nothing stays in the hand";
    // With nothing left to feed, the key opens the shop, as a press on the picture does.
    stroke("f");
    EXPECT_TRUE(testsupport::HomeScene::object("ShopPanel").activeSelf());
}

TEST_F(RoomKeysTest, EnterOnTheFocusedFoodFeedsItButNotWhileThePetChangesForm) {
    home.saveRecord([](UserData& d) { d.listFoods[0].amount = 2; });
    home.start();
    home.click("FoodBar");
    world.engine().step();
    ASSERT_TRUE(focusOn("foodItemImage"));
    CharacterScript::isTransforming = true;
    stroke("return");
    CharacterScript::isTransforming = false;
    EXPECT_EQ(worms(), 2) << "presses on the picture are ignored during a form change";
    stroke("return");
    EXPECT_EQ(worms(), 1);
    EXPECT_FLOAT_EQ(UserData::Instance->EatingProgress, 0.2f);
}

TEST_F(RoomKeysTest, AKeyHeldOnTheWaterButtonWashesThePetUntilItGoesUp) {
    openBathroom();
    ASSERT_TRUE(focusOn("WatterButton"));
    key("return", true);
    EXPECT_TRUE(WashPanelScript::isWatering);
    world.stepSeconds(3.0f);
    const float washed = wash();
    EXPECT_GT(washed, 0.025f) << "three seconds of water on the pet, at 0.01 a second";
    key("return", false);
    EXPECT_FALSE(WashPanelScript::isWatering);
    world.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(wash(), washed) << "the water stops with the key";
}

TEST_F(RoomKeysTest, AKeyHeldOnTheSoapButtonPutsBubblesOnThePet) {
    openBathroom();
    ASSERT_TRUE(focusOn("SoapButton"));
    key("space", true);
    world.stepSeconds(1.0f);
    key("space", false);
    EXPECT_FALSE(WashPanelScript::isSoaping);
    EXPECT_GE(WashPanelScript::Instance->Soaps->childCount(), 3u);
}

} // namespace
