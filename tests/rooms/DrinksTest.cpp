/*
 * Checks what the two drinks, poison and fairy, do to the pet's form in the kitchen. A table feeds
 * one drink from a given saved state and compares the new record, the animation, the sounds, the
 * shop button and the analytics events. Two longer tests follow: one tries to feed the pet during
 * a change, the other switches skins and goes through a revival. Each opens the kitchen with a
 * prepared record first, and the drink must be the food on show before it is fed.
 */
#include "rooms/KitchenFixture.h"

#include "home/UIScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"

#include <ostream>

namespace kitchentest {
namespace {

enum class Change { None, Demon, Angel };

// s = demonStage, p = numOfPoisonDrank, q = numOfFairyDrank.
struct Form {
    // In the table s runs from -1, the angel, through 0 to the demon stages 1 to 4.
    int s, p, q;
    // Lets a single EXPECT_EQ compare all three numbers.
    bool operator==(const Form&) const = default;
};

struct DrinkCase {
    const char* title;
    Form before;
    const char* drink;
    Form after;
    // Set only when this drink starts a transformation; Demon and Angel give the direction, so a
    // fairy that takes stage 3 down to 2 counts as Angel.
    Change change;
    // The sound plays in each of these rows, but an angel change replaces the eating clip with its
    // own.
    bool gulp;   // "drink" and the eating clip
    bool scream; // "male-extreme-scream"
    // The themes follow the stage after the drink: demon from 1 upwards, angel at -1, neither at
    // 0.
    bool themeDemon;
    bool themeAngel;
};

// Makes a failing case print its title instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const DrinkCase& c) { return out << c.title; }

// Poison at stage 0 or below leads straight to stage 1. From there stage n takes 3n poisons to
// leave: the 3rd, 6th and 9th move on, and stage 4 is the end. A fairy lowers a demon stage by one
// at once, while stage 0 needs five for the angel. A change of stage clears both counters.
const DrinkCase kDrinks[] = {
    {"PoisonAsAngel", {-1, 0, 0}, "poison", {1, 0, 0}, Change::Demon, false, false, true, false},
    {"PoisonAfterFourFairies", {0, 0, 4}, "poison", {1, 0, 0}, Change::Demon, false, false, true, false},
    {"FirstPoisonOfStage1", {1, 0, 0}, "poison", {1, 1, 0}, Change::None, true, false, true, false},
    {"ThirdPoisonOfStage1", {1, 2, 0}, "poison", {2, 0, 0}, Change::Demon, false, false, true, false},
    {"FifthPoisonOfStage2", {2, 4, 0}, "poison", {2, 5, 0}, Change::None, true, false, true, false},
    {"SixthPoisonOfStage2", {2, 5, 0}, "poison", {3, 0, 0}, Change::Demon, false, false, true, false},
    {"EighthPoisonOfStage3", {3, 7, 0}, "poison", {3, 8, 0}, Change::None, true, false, true, false},
    {"NinthPoisonOfStage3", {3, 8, 0}, "poison", {4, 0, 0}, Change::Demon, false, false, true, false},
    {"PoisonAtStage4", {4, 0, 0}, "poison", {4, 0, 0}, Change::None, false, false, true, false},
    {"FairyAtStage3", {3, 4, 0}, "fairy", {2, 0, 0}, Change::Angel, true, false, true, false},
    {"FairyAtStage1", {1, 2, 0}, "fairy", {0, 0, 0}, Change::Angel, true, false, false, false},
    {"FirstFairy", {0, 0, 0}, "fairy", {0, 0, 1}, Change::None, true, false, false, false},
    {"FifthFairy", {0, 0, 4}, "fairy", {-1, 0, 0}, Change::Angel, false, true, false, true},
    {"FairyAsAngel", {-1, 0, 0}, "fairy", {-1, 0, 0}, Change::None, false, false, false, true},
};

class DrinkTable : public KitchenTest, public ::testing::WithParamInterface<DrinkCase> {};

TEST_P(DrinkTable, MovesTheFormAsTheRulesSay) {
    const DrinkCase& c = GetParam();
    openKitchen([&](UserData& d) {
        // With no worms left the drink is the food on show, and no button has to be pressed to
        // reach it.
        setAmount(d, "worm", 0);
        setAmount(d, c.drink, 1);
        d.demonStage = c.before.s;
        d.numOfPoisonDrank = c.before.p;
        d.numOfFairyDrank = c.before.q;
    });
    ASSERT_EQ(shownFood(), c.drink);
    feed();

    const UserData& data = *UserData::Instance;
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((Form{data.demonStage, data.numOfPoisonDrank, data.numOfFairyDrank}), c.after);
    EXPECT_EQ(amountOf(c.drink), 0) << "a drink costs its unit even when it changes nothing";
    EXPECT_FLOAT_EQ(data.EatingProgress, 0.2f);
    EXPECT_EQ(CharacterScript::isTransforming, c.change != Change::None);
    // Only a change towards the demon locks the shop; an angel change leaves it open.
    EXPECT_EQ(room().ShopButton->interactable, c.change != Change::Demon);
    const std::string& state = CharacterScript::Instance->CharacterAnimator->currentStateName();
    // The change is tested before the gulp because "FairyAtStage3" has both, and the
    // transformation clip must win.
    const char* expected = c.change == Change::Demon   ? "Eat_To_Transform_Animation"
                           : c.change == Change::Angel ? "Eat_To_Transform_Angel_Animation"
                           : c.gulp                    ? "4_Eat_Animation"
                                                       : "1_ldle_Animation";
    EXPECT_EQ(state, expected);
    EXPECT_EQ(playing("drink"), c.gulp);
    EXPECT_EQ(playing("male-extreme-scream"), c.scream);
    EXPECT_EQ(playing("themeDemon"), c.themeDemon);
    EXPECT_EQ(playing("themeAngel"), c.themeAngel);
    const std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    // Sent for any poison, even one that changes nothing, whereas the good event needs a real
    // change.
    EXPECT_EQ(sent(events, "Transform_Evil"), std::string(c.drink) == "poison");
    EXPECT_EQ(sent(events, "Transform_Good"), c.change == Change::Angel);
}

INSTANTIATE_TEST_SUITE_P(Drinks, DrinkTable, ::testing::ValuesIn(kDrinks),
                         [](const ::testing::TestParamInfo<DrinkCase>& info) { return info.param.title; });

TEST_F(KitchenTest, TheFoodPictureIgnoresPressesWhileThePetChangesForm) {
    openKitchen([](UserData& d) {
        setAmount(d, "fairy", 1);
        d.demonStage = 2;
    });
    // The worms are kept here, so the fairy is one press further on.
    home.click("NextFoodButton");
    ASSERT_EQ(shownFood(), "fairy");
    feed();
    ASSERT_TRUE(CharacterScript::isTransforming);
    home.click("PreviousFoodButton");
    home.drag("foodItemImage", "HeadVolume");
    // Had the presses worked, the worm would have been shown and dragged to the head; the
    // unchanged amount proves nothing was eaten.
    EXPECT_EQ(amountOf("worm"), 1);
    EXPECT_FALSE(room().holdingFood);
    // The angel change ends by itself and the shop stays usable.
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isTransforming; }, 10.0f));
    EXPECT_TRUE(room().ShopButton->interactable);
}

// After a skin switch both skins have bound the one revive button: a press must still ask for
// one ad, for the pet on show, and the revival gives the shop button back.
TEST_F(KitchenTest, OneReviveAfterASkinSwitchAsksForOneAdAndRevivesThePetOnShow) {
    openKitchen([](UserData& d) {
        setAmount(d, "poison", 1);
        // The record starts on skin 1 so that the switch below lands on skin 0, with both having
        // been set up.
        d.changeCharacterCount = 3;
        d.characterIndex = 1;
    });
    // Back to the living room, switch to the pug, and into the kitchen again.
    home.click("PlayBar");
    home.click("ChangeCharacterButton");
    ASSERT_EQ(UserData::Instance->characterIndex, 0);
    home.click("FoodBar");
    home.click("NextFoodButton");
    ASSERT_EQ(shownFood(), "poison");
    feed();
    ASSERT_FALSE(room().ShopButton->interactable);
    // Taken after the switch, so it is the panel of the pet now on show.
    platform::GameObject& revivePanel = *CharacterScript::Instance->RevivePanel;
    ASSERT_TRUE(home.stepUntil([&] { return revivePanel.activeSelf(); }, 10.0f)) << "the pet never burst";
    // The ad has to be ready before the button is pressed, otherwise the request could fail for a
    // reason this test is not about.
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    // Drops earlier events, so the count below covers the press alone.
    platform::AnalyticsClient::takeRecentEvents();

    home.click("ReviveButton");
    std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Reward_Ads_Request"), 1);
    ASSERT_TRUE(home.stepUntil([&] { return !revivePanel.activeSelf(); }, 10.0f));
    events = platform::AnalyticsClient::takeRecentEvents();
    EXPECT_FALSE(sent(events, "Reward_Ads_Fail"));
    EXPECT_FALSE(CharacterScript::isTransforming);
    EXPECT_TRUE(room().ShopButton->interactable);
    EXPECT_TRUE(CharacterScript::Instance->gameObject().child(0)->activeSelf()) << "the body is back";
    // The revived pet must be the skin at index 0, not the one that was on show before the switch.
    EXPECT_EQ(CharacterScript::Instance.get(),
              UIScript::Instance->Characters->child(0)->getComponent<CharacterScript>());
}

} // namespace
} // namespace kitchentest
