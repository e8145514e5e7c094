/*
 * Checks that the home screen's coin label shows the saved amount at the start and, one frame
 * after a save, the new one, here 1234 + 150 = 1384.
 */
#include "support/HomeScene.h"

#include "core/UserData.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(CoinCounterTest, TheHomeScreenShowsTheCoinsAndFollowsEveryChange) {
    testsupport::GameWorld world;
    testsupport::HomeScene home(world);
    home.saveRecord([](UserData& d) { d.coin = 1234; });
    home.start();
    platform::Text* label =
        testsupport::HomeScene::object("CoinPanel/coinText").getComponent<platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "1234");
    UserData::UpdateUserData([] { UserData::Instance->coin += 150; });
    world.engine().step();
    EXPECT_EQ(label->text, "1384");
}

} // namespace
