/*
 * Plays the kitchen as a user would, with clicks, drags and clock steps, and checks what a meal or
 * a purchase does to the record, the food picture, the pet's eating state and the shop. A test
 * opens the kitchen first, giving a callback where the starting record has to differ; left alone,
 * the record holds a single worm. feed() then hands over the food on show, and the test compares
 * UserData::Instance and the static flags of CharacterScript with the widgets reached through
 * room(). Two parameter tables cover the limits of satiety and weight.
 */
#include "rooms/KitchenFixture.h"

#include "platform/clock/StampText.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"

namespace kitchentest {
namespace {

TEST_F(KitchenTest, FirstRunFeedsTheSingleWormThenTheFrameTurnsIntoTheShopPrompt) {
    openKitchen();
    EXPECT_EQ(shownFood(), "worm");
    EXPECT_EQ(room().foodItemAmountText->text, "x1");
    EXPECT_FALSE(room().weightSlider->gameObject().activeSelf());

    feed();
    EXPECT_FLOAT_EQ(UserData::Instance->EatingProgress, 0.2f);
    EXPECT_TRUE(UserData::Instance->listDailyQuest[0].isCompleted) << "Feed once";
    EXPECT_EQ(amountOf("worm"), 0);
    EXPECT_EQ(UserData::Instance->numOfFoodEaten, 1);
    EXPECT_TRUE(CharacterScript::isEating);
    EXPECT_TRUE(playing("eat2"));
    EXPECT_TRUE(sent(platform::AnalyticsClient::takeRecentEvents(), "Eat_Count_worm"));
    EXPECT_TRUE(showsShopPrompt());
    EXPECT_FALSE(room().holdingFood);
    EXPECT_FALSE(room().FoodItemTransform->gameObject().activeSelf());

    // The slider shows the new weight for two seconds; the eating clip ends the meal.
    EXPECT_TRUE(room().weightSlider->gameObject().activeSelf());
    // The slider carries the plain count checked above, 1 food eaten, and not a share of the
    // maximum of fifty.
    EXPECT_EQ(room().weightSlider->value(), 1.0f);
    // A tenth of a second more than the two seconds, so the check does not hang on the exact frame
    // in which the slider goes.
    world.stepSeconds(2.1f);
    EXPECT_FALSE(room().weightSlider->gameObject().activeSelf());
    EXPECT_TRUE(home.stepUntil([] { return !CharacterScript::isEating; }, 5.0f));

    // With nothing left, pressing the picture opens the shop.
    home.click("foodItemImage");
    EXPECT_TRUE(room().ShopPanel->activeSelf());
}

TEST_F(KitchenTest, TheFoodFollowsTheFingerAndALetGoBesideTheHeadFeedsNothing) {
    // Starts half full, well below the cap, so a feeding counted by mistake would show as a rise.
    openKitchen([](UserData& d) { d.EatingProgress = 0.5f; });
    const std::string lastEat = UserData::Instance->lastEatTime;
    // Without this jump a rewritten lastEatTime could come out as the same text, and the
    // comparison below would prove nothing.
    world.clock().advance(platform::TimeSpan::fromMinutes(5));
    home.drag("foodItemImage", "NextFoodButton");
    EXPECT_EQ(amountOf("worm"), 1);
    EXPECT_FLOAT_EQ(UserData::Instance->EatingProgress, 0.5f);
    EXPECT_EQ(UserData::Instance->lastEatTime, lastEat);
    EXPECT_FALSE(CharacterScript::isEating);
    // The event is expected although nothing was eaten, so its count is not the number of meals.
    EXPECT_TRUE(sent(platform::AnalyticsClient::takeRecentEvents(), "Eat_Count_worm"));
    EXPECT_EQ(room().foodItemAmountText->text, "x1");

    // Held, the sprite stands under the finger.
    const auto at = platform::UiHelpers::screenCentreOf(home.object("foodItemImage"));
    // Each injected input gets an engine step of its own. The press has to be handled before the
    // move, so that the food is already in the hand when the finger travels.
    platform::Input::injectPress(*at);
    world.engine().step();
    platform::Input::injectMove(*at + platform::Vec2(0.0f, 600.0f));
    world.engine().step();
    ASSERT_TRUE(room().FoodItemTransform->gameObject().activeSelf());
    const auto shown = platform::UiHelpers::screenCentreOf(room().FoodItemTransform->gameObject());
    // The finger went straight up by 600, so x has to stay where the press was and y has to grow
    // by that amount, each within 2.
    EXPECT_NEAR(shown->x, at->x, 2.0f);
    EXPECT_NEAR(shown->y, at->y + 600.0f, 2.0f);
    // Lets go inside the test, so that no press is left held in the injected input.
    platform::Input::injectRelease();
    world.engine().step();
}

// Leaving the kitchen mid-meal plays the idle state over the eating clip, whose end would have
// cleared the flag: the pet must not stay "eating" (deaf to touch, parked at the toilet after a
// visit there) for good.
TEST_F(KitchenTest, LeavingTheKitchenMidMealLeavesThePetFree) {
    openKitchen();
    feed();
    ASSERT_TRUE(CharacterScript::isEating);
    home.click("NextRoomButton"); // to the bathroom, long before the meal's clip ends
    world.engine().step();
    EXPECT_FALSE(CharacterScript::isEating);
    EXPECT_FALSE(CharacterScript::Instance->isCharacterBusy());

    home.click("ToiletButton");
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isToilet; }, 15.0f));
    world.engine().step();
    EXPECT_EQ(CharacterScript::Instance->transform().position(), platform::Vec3(0.0f))
        << "back off the toilet";
}

TEST_F(KitchenTest, AFormChangeOrASkinSwitchOverTheMealEndsIt) {
    openKitchen([](UserData& d) {
        setAmount(d, "fairy", 1);
        // Fed at this stage, the fairy starts a form change, which is what has to run into the
        // meal.
        d.demonStage = 1;
        d.coin = 100;
        d.changeCharacterCount = 3; // the shiba is unlocked
    });
    feed(); // the worm; the fairy is next
    ASSERT_EQ(shownFood(), "fairy");
    // The first meal is still running here; a second food is accepted during it.
    feed();
    ASSERT_TRUE(CharacterScript::isTransforming);
    EXPECT_TRUE(CharacterScript::isEating) << "the change runs over the meal";
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isTransforming; }, 10.0f));
    world.engine().step();
    EXPECT_FALSE(CharacterScript::isEating) << "the form is shown, the meal is over";

    home.click("PreviousFoodButton");
    // Both foods are used up, so a worm (row 0) is bought to have another meal that the skin
    // switch can interrupt.
    home.click("ShopButton");
    home.click("ShopItem0");
    home.click("Back");
    feed();
    ASSERT_TRUE(CharacterScript::isEating);
    home.click("ChangeCharacterButton");
    world.engine().step();
    EXPECT_FALSE(CharacterScript::isEating) << "the new skin never started eating";
    EXPECT_FALSE(CharacterScript::Instance->isCharacterBusy());
}

TEST_F(KitchenTest, AMealEatenToTheEndStillEndsWithItsClip) {
    openKitchen();
    feed();
    world.stepSeconds(1.0f);
    EXPECT_TRUE(CharacterScript::isEating) << "the meal lasts as long as its clip";
    // Drops the events sent so far, so the ad request found below can only belong to the end of
    // the meal.
    platform::AnalyticsClient::takeRecentEvents();
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isEating; }, 5.0f));
    EXPECT_TRUE(sent(platform::AnalyticsClient::takeRecentEvents(), "Inter_ads_Request"));
}

// One row of the table: EatingProgress before the worm, the value expected after it, and whether
// the first daily quest ends up completed.
struct SatietyCase {
    float before;
    float after;
    bool questDone;
};

class FeedingTable : public KitchenTest, public ::testing::WithParamInterface<SatietyCase> {};

TEST_P(FeedingTable, SatietyRisesOnlyBelowFullButTheUnitIsUsedAndTheTimeMoves) {
    const SatietyCase c = GetParam();
    openKitchen([&](UserData& d) {
        d.EatingProgress = c.before;
        // Already paid, so the full-need reward completes no quest of its own here.
        d.isEatingRewardReceived = true;
    });
    const std::string before = UserData::Instance->lastEatTime;
    world.clock().advance(platform::TimeSpan::fromMinutes(5));
    feed();
    EXPECT_NE(UserData::Instance->lastEatTime, before);
    EXPECT_FLOAT_EQ(UserData::Instance->EatingProgress, c.after);
    EXPECT_EQ(UserData::Instance->listDailyQuest[0].isCompleted, c.questDone);
    EXPECT_EQ(amountOf("worm"), 0);
    // The check above accepts any other text; this one demands the current local time in the
    // format of StampText.
    EXPECT_EQ(UserData::Instance->lastEatTime, platform::StampText::format(platform::Clock::localNow()));
}

// The first row starts just under full and must stop at exactly 1.0 while still completing the
// quest. The second starts full: no rise and no quest, yet the test body still expects the worm to
// be spent and the time to move.
INSTANTIATE_TEST_SUITE_P(Satiety, FeedingTable,
                         ::testing::Values(SatietyCase{0.9f, 1.0f, true}, SatietyCase{1.0f, 1.0f, false}));

// One row of the table: the only food owned, and numOfFoodEaten before and after it is fed.
struct WeightCase {
    const char* food;
    int before;
    int after;
};

class WeightTable : public KitchenTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTable, FoodsFattenUpToFiftyAndMilkSlimsDownToZero) {
    const WeightCase c = GetParam();
    openKitchen([&](UserData& d) {
        // With the worm gone the tested food is the only one left, so it is the one on show that
        // feed() hands over.
        setAmount(d, "worm", 0);
        setAmount(d, c.food, 1);
        d.numOfFoodEaten = c.before;
    });
    feed();
    EXPECT_EQ(UserData::Instance->numOfFoodEaten, c.after);
    EXPECT_EQ(amountOf(c.food), 0);
    // The meal plays even when the weight cannot change.
    EXPECT_TRUE(CharacterScript::isEating);
    EXPECT_TRUE(playing("eat2"));
    // The hip's x scale drops by a hundredth per unit of weight: 0 gives 1.0, 2 gives 0.98 and 50
    // gives 0.5.
    EXPECT_FLOAT_EQ(CharacterScript::Instance->Hip->localScale().x,
                    1.0f - static_cast<float>(c.after) / 100.0f);
}

// Milk takes one off but stops at 0, and the rat at 50 adds nothing. Milktea adds one like other
// foods, so treating names that merely begin with "milk" as milk would fail its row.
INSTANTIATE_TEST_SUITE_P(Weight, WeightTable,
                         ::testing::Values(WeightCase{"milk", 0, 0}, WeightCase{"milk", 3, 2},
                                           WeightCase{"milktea", 0, 1}, WeightCase{"rat", 50, 50}));

TEST_F(KitchenTest, UsingUpTheSecondOfTwoFoodsShowsTheFirstAndTheNextPressPicksUpNothing) {
    openKitchen([](UserData& d) { setAmount(d, "gecho", 1); });
    home.click("PreviousFoodButton"); // wraps from the first to the last
    EXPECT_EQ(room().foodItemIndex, 1);
    EXPECT_EQ(shownFood(), "gecho");
    home.click("NextFoodButton"); // wraps from the last to the first
    EXPECT_EQ(shownFood(), "worm");
    // Back to index 1, so that the food used up next is the last in the list.
    home.click("NextFoodButton");

    feed();
    EXPECT_EQ(amountOf("gecho"), 0);
    EXPECT_EQ(shownFood(), "worm");
    EXPECT_EQ(room().foodItemAmountText->text, "x1");
    // Only the worm is left, at index 0, so the unchanged 1 now lies past the end although the
    // picture already shows the worm.
    EXPECT_EQ(room().foodItemIndex, 1);
    // Waits the meal out, so that the refusal below comes from the index alone.
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isEating; }, 5.0f));

    feed();
    EXPECT_EQ(amountOf("worm"), 1) << "an index out of range picks up nothing";
    home.click("NextFoodButton");
    EXPECT_EQ(room().foodItemIndex, 0);
    feed();
    EXPECT_EQ(amountOf("worm"), 0);
}

// With three foods, using up the middle one shows the first while the index still names the
// third: a press must not hand over a food other than the one on show.
TEST_F(KitchenTest, APressNeverPicksUpAFoodOtherThanTheOneOnShow) {
    // The foods on hand are worm 0, gecho 1 and poison 2. Once the gecho is gone the poison moves
    // down to 1, the very index that stays selected.
    openKitchen([](UserData& d) {
        setAmount(d, "gecho", 1);
        setAmount(d, "poison", 1);
    });
    home.click("NextFoodButton");
    ASSERT_EQ(shownFood(), "gecho");
    feed();
    ASSERT_EQ(shownFood(), "worm");
    ASSERT_EQ(room().foodItemIndex, 1);
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isEating; }, 5.0f));

    feed();
    EXPECT_EQ(amountOf("poison"), 1) << "the poison was not on show";
    EXPECT_EQ(UserData::Instance->demonStage, 0);
    EXPECT_EQ(amountOf("worm"), 1);
    // Two foods remain, so the step from index 1 wraps to 0: the picture stays on the worm and
    // only the index changes.
    home.click("NextFoodButton"); // the arrows bring the picture and the index together again
    EXPECT_EQ(shownFood(), "worm");
    feed();
    EXPECT_EQ(amountOf("worm"), 0);
}

TEST_F(KitchenTest, TheShopListsEveryFoodAndSellsWhenTheCoinsJustReach) {
    openKitchen([](UserData& d) { d.coin = 45; });
    home.click("ShopButton");
    ASSERT_TRUE(room().ShopPanel->activeSelf());
    EXPECT_EQ(room().CoinText->text, "45");
    const std::vector<FoodData> stock = UserData::defaultFoods();
    for (std::size_t i = 0; i < stock.size(); ++i) {
        platform::GameObject& row = home.object("ShopItem" + std::to_string(i));
        // The test relies on the order of a row's children: the price text is child 2, and the
        // picture is the first child of child 0. Reordering the row prefab breaks these lookups.
        EXPECT_EQ(row.child(2)->getComponent<platform::Text>()->text, std::to_string(stock[i].cost));
        EXPECT_EQ(row.child(0)->child(0)->getComponent<platform::Image>()->sprite->name(), stock[i].name);
    }

    home.click("ShopItem9"); // the rat costs 180
    EXPECT_TRUE(room().NoEnoughCoinsPanel->activeSelf());
    EXPECT_EQ(UserData::Instance->coin, 45);
    home.click("CloseNotEnoughCoinsButton");
    EXPECT_FALSE(room().NoEnoughCoinsPanel->activeSelf());

    // A price equal to the purse must be accepted: 45 - 45 leaves 0. A strict comparison would
    // bring up the notice instead.
    home.click("ShopItem6"); // milk at exactly 45
    EXPECT_EQ(UserData::Instance->coin, 0);
    EXPECT_EQ(amountOf("milk"), 1);
    EXPECT_EQ(room().CoinText->text, "0");
    EXPECT_TRUE(playing("Coin"));
    EXPECT_FALSE(room().NoEnoughCoinsPanel->activeSelf());

    home.click("Back");
    EXPECT_FALSE(room().ShopPanel->activeSelf());
    // One more frame gives the removal of the rows time to take effect before they are looked up.
    world.engine().step();
    EXPECT_EQ(platform::SceneManager::find("ShopItem0"), nullptr) << "the rows go with the shop";
    EXPECT_EQ(shownFood(), "worm");
    // The milk follows the worm directly, because the foods between them in the shop's order have
    // no units and are skipped.
    home.click("NextFoodButton");
    EXPECT_EQ(shownFood(), "milk");
}

TEST_F(KitchenTest, EachShopRowNamesItsFoodAndCountsTheUnitsOwned) {
    openKitchen([](UserData& d) {
        d.coin = 100;
        setAmount(d, "fish", 4);
    });
    home.click("ShopButton");
    // Indexed by shop row, so the order matters. These are the displayed names, capitalised, while
    // the record uses keys such as "worm".
    const char* const names[12] = {"Worm", "Gecho", "Hopper",  "Cockroach", "Seed",   "Fish",
                                   "Milk", "Bread", "Milktea", "Rat",       "Poison", "Fairy"};
    const int owned[12] = {1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0};
    auto label = [](int row, const char* child) {
        return textOf("ShopItem" + std::to_string(row) + "/" + child);
    };
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(label(i, "Name"), names[i]) << "row " << i;
        EXPECT_EQ(label(i, "Owned"), "Owned: " + std::to_string(owned[i])) << "row " << i;
    }

    // 100 coins pay for two fish, going from 100 to 55 to 10, and the label must follow each
    // purchase while the shop stays open.
    home.click("ShopItem5"); // a fish for 45
    EXPECT_EQ(label(5, "Owned"), "Owned: 5");
    home.click("ShopItem5");
    EXPECT_EQ(label(5, "Owned"), "Owned: 6");
    home.click("ShopItem5"); // 10 coins left: the notice, and the count stays
    EXPECT_TRUE(room().NoEnoughCoinsPanel->activeSelf());
    EXPECT_EQ(label(5, "Owned"), "Owned: 6");

    // Opened again, the rows are built from the record anew.
    home.click("CloseNotEnoughCoinsButton");
    home.click("Back");
    home.click("ShopButton");
    EXPECT_EQ(label(5, "Owned"), "Owned: 6");
    EXPECT_EQ(label(0, "Owned"), "Owned: 1");
}

TEST_F(KitchenTest, TheAmountLabelStandsClearOfTheFoodFrame) {
    openKitchen();
    // Makes sure the label has its text before its drawn rectangle is measured; an empty one could
    // pass without showing anything.
    ASSERT_EQ(room().foodItemAmountText->text, "x1");
    EXPECT_TRUE(apart(drawn("foodItemAmountText").rect, drawn("FoodItem").rect));
}

TEST_F(KitchenTest, TheFreeCoinsButtonPaysAfterTheRewardedAd) {
    openKitchen([](UserData& d) { d.coin = 10; });
    home.click("ShopButton");
    // The button needs a loaded ad, so the test waits for one before pressing it.
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    home.click("BonusCoinButton");
    // Headless, the rewarded ad closes by itself and counts as watched.
    ASSERT_TRUE(home.stepUntil([] { return UserData::Instance->coin == 10 + EatingPanelScript::kBonusCoins; },
                               10.0f));
    // 10 coins at the start plus the bonus of 250.
    EXPECT_EQ(room().CoinText->text, "260");
}

} // namespace
} // namespace kitchentest
