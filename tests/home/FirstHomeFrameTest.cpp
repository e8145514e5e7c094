// The home scene's first frame, the one the loading screen gives way to, is already the whole
// home screen: nothing is drawn (or inspected) as the builder left it.

#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "home/UIScript.h"
#include "pet/CharacterScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using testsupport::HomeScene;

namespace {

class FirstHomeFrameTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    /// Runs the loading screen until the frame in which the home scene took over, and no further.
    void bootToFirstHomeFrame() {
        SceneCatalog::registerAll();
        ASSERT_TRUE(world.engine().loadSceneNow(SceneCatalog::kFirstScene));
        for (int i = 0; i < 60 * 10 && !HomeScene::inMenu(); ++i)
            world.engine().step();
        ASSERT_TRUE(HomeScene::inMenu()) << "the loading screen never left";
    }

    static bool shown(const std::string& path) { return HomeScene::object(path).activeInHierarchy(); }
};

TEST_F(FirstHomeFrameTest, ShowsTheCoinsThePetTheRoomAndItsButtons) {
    HomeScene::saveRecord([](UserData& d) {
        d.coin = 1234;
        d.EatingProgress = 0.6f;
        d.listDailyQuest[0].isCompleted = true; // a reward waiting
    });
    bootToFirstHomeFrame();

    EXPECT_EQ(HomeScene::object("coinText").getComponent<platform::Text>()->text, "1234");
    ASSERT_TRUE(CharacterScript::Instance);
    EXPECT_TRUE(CharacterScript::Instance->gameObject().activeInHierarchy());
    EXPECT_TRUE(shown("GamePanel/RoomName"));
    EXPECT_TRUE(shown("PlayGamesButton"));
    EXPECT_TRUE(shown("NextRoomButton"));
    EXPECT_TRUE(UIScript::Instance->DailyQuestButton->gameObject().child(1)->activeInHierarchy())
        << "the badge of the waiting reward";
    EXPECT_NEAR(UIScript::Instance->eatingProgress->fillAmount(), 0.6f, 1e-4f);
}

TEST_F(FirstHomeFrameTest, APetAsleepOpensOnTheDarkBedroom) {
    HomeScene::saveRecord([](UserData& d) { d.isSleeping = true; });
    bootToFirstHomeFrame();

    EXPECT_TRUE(shown("SleepPanel/RoomName"));
    EXPECT_FALSE(shown("GamePanel"));
    EXPECT_TRUE(shown("Bedroom/NightSky"));
    EXPECT_FALSE(UIScript::Instance->NextRoomButton->interactable);
}

} // namespace
