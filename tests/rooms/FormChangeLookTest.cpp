// How the kitchen looks while the pet changes form: what a press does nothing on looks out of
// use, and the revive prompt covers the room's controls whole or leaves them whole.

#include "rooms/KitchenFixture.h"

namespace kitchentest {
namespace {

constexpr float kFaded = 0.6f; // at most this opaque looks out of use
constexpr float kSolid = 0.9f; // at least this opaque looks usable (the cards are a little see-through)

TEST_F(KitchenTest, WhatAPressDoesNothingOnLooksFadedUntilTheFormIsShown) {
    openKitchen([](UserData& d) {
        setAmount(d, "worm", 0);
        setAmount(d, "poison", 1);
        setAmount(d, "fish", 2);
    });
    home.click("NextFoodButton");
    ASSERT_EQ(shownFood(), "poison");
    EXPECT_GE(drawn("foodItemImage").alpha, kSolid);
    EXPECT_GE(drawn("ShopButton/Icon").alpha, kSolid);

    feed();
    ASSERT_TRUE(CharacterScript::isTransforming);
    EXPECT_LE(drawn("foodItemImage").alpha, kFaded);
    EXPECT_LE(drawn("FoodItem").alpha, kFaded) << "the frame";
    EXPECT_LE(drawn("foodItemAmountText").alpha, kFaded);
    EXPECT_LE(drawn("ShopButton").alpha, kFaded);
    EXPECT_LE(drawn("ShopButton/Icon").alpha, kFaded) << "the cart on the card";
    // The arrows still step through the foods, so they look it.
    EXPECT_GE(drawn("NextFoodButton").alpha, kSolid);
    home.click("NextFoodButton");
    EXPECT_EQ(shownFood(), "fish");

    platform::GameObject& revivePanel = *CharacterScript::Instance->RevivePanel;
    ASSERT_TRUE(home.stepUntil([&] { return revivePanel.activeSelf(); }, 10.0f)) << "the pet never burst";
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    home.click("ReviveButton");
    ASSERT_TRUE(home.stepUntil([&] { return !revivePanel.activeSelf(); }, 10.0f));
    world.engine().step();
    EXPECT_GE(drawn("foodItemImage").alpha, kSolid);
    EXPECT_GE(drawn("ShopButton").alpha, kSolid);
    EXPECT_GE(drawn("ShopButton/Icon").alpha, kSolid);
}

TEST_F(KitchenTest, TheRevivePromptCoversEachKitchenControlWholeOrNotAtAll) {
    openKitchen([](UserData& d) {
        setAmount(d, "worm", 0);
        setAmount(d, "poison", 1);
    });
    feed();
    platform::GameObject& revivePanel = *CharacterScript::Instance->RevivePanel;
    ASSERT_TRUE(home.stepUntil([&] { return revivePanel.activeSelf(); }, 10.0f)) << "the pet never burst";

    const platform::Rect card = drawn("RevivePanel/Card").rect;
    for (const char* control : {"ShopButton", "NextFoodButton", "PreviousFoodButton", "FoodItem",
                                "NextRoomButton", "PreviousRoomButton"}) {
        const platform::Rect r = drawn(control).rect;
        EXPECT_TRUE(inside(r, card) || apart(r, card))
            << control << " peeks out at the card's edge: " << r.min.x << ".." << r.max().x << " x "
            << r.min.y << ".." << r.max().y;
    }
    EXPECT_TRUE(apart(drawn("ShopButton").rect, card)) << "the shop button shows, greyed, beside it";
}

} // namespace
} // namespace kitchentest
