/*
 * Loads the program's first scene and steps it frame by frame, reading the loading label after
 * each step, to check that the last text before the home scene is the full percentage.
 */
#include "support/GameWorld.h"

#include "ads/MediationAds.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LoadingScreenTest, TheLastLoadingFrameShowsAHundredPercent) {
    testsupport::GameWorld world;
    MediationAds::install();
    SceneCatalog::registerAll();
    ASSERT_TRUE(world.engine().loadSceneNow(SceneCatalog::kFirstScene));
    std::vector<std::string> shown;
    // 600 steps bound the wait, so a load that never finishes fails at the Menu check instead of
    // looping forever.
    for (int i = 0; i < 60 * 10; ++i) {
        platform::Scene* scene = platform::SceneManager::activeScene();
        if (!scene || scene->name() != "Loading") break;
        world.engine().step();
        if (platform::GameObject* label = platform::SceneManager::find("LoadingText"))
            if (auto* text = label->getComponent<platform::Text>()) shown.push_back(text->text);
    }
    ASSERT_EQ(platform::SceneManager::activeScene()->name(), "Menu");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Loading: 100%") << "the screen the player saw last before the home scene";
}

} // namespace
