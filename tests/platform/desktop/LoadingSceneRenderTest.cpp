/*
 * Runs the program's first scene on the built assets and checks by screenshot that it shows
 * progress and then gives way to the home scene. The fixture sets the resource root and registers
 * the scene catalog before it loads the scene, and undoes the shared state afterwards. The test
 * steps real frames, finds widgets by name and compares their state with the pixels inside their
 * screen rects.
 */
#include "RenderFixture.h"

#include "platform/core/Time.h"
#include "platform/storage/Resources.h"
#include "scenes/SceneCatalog.h"

namespace rendertest {
namespace {

class LoadingSceneRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // scene would be loaded with no window.
        if (IsSkipped()) return;
        Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
        SceneCatalog::registerAll();
        ASSERT_TRUE(engine->loadSceneNow(SceneCatalog::kFirstScene));
    }
    // This runs after a skipped SetUp too. The resource root and the sprite cache are static state
    // that would carry over into the next test.
    void TearDown() override {
        Resources::setRoot({});
        SpriteLoader::clearCache();
        RenderTest::TearDown();
    }
};

TEST_F(LoadingSceneRenderTest, TheLoadingScreenCountsUpThenTheHomeSceneShows) {
    for (int i = 0; i < 20; ++i)
        frame();
    ASSERT_EQ(SceneManager::activeScene()->name(), "Loading");
    const Picture loading = shoot("loading");
    EXPECT_GT(loading.distinctColors(), 300u);

    const GameObject* label = SceneManager::find("LoadingText");
    ASSERT_TRUE(label);
    const Text* text = label->getComponent<Text>();
    EXPECT_NE(text->text, "Loading: 0%") << "the bar has started to fill";
    const Rect t = label->getComponent<RectTransform>()->screenRect();
    EXPECT_GT(loading.countNear(t.min, t.max(), text->color, 0.12f), 100) << "the percentage is drawn";

    const GameObject* bar = SceneManager::find("FullImage");
    ASSERT_TRUE(bar);
    const Image* fill = bar->getComponent<Image>();
    // The fill must lie strictly between 0 and 1, or one of the two samples below would have no
    // part of the bar to land on.
    ASSERT_GT(fill->fillAmount(), 0.0f);
    ASSERT_LT(fill->fillAmount(), 1.0f);
    const Rect b = bar->getComponent<RectTransform>()->screenRect();
    // Samples the middle of the filled part: a bar 200 pixels wide at fill 0.4 is read 40 pixels
    // from its left edge.
    const Color left = loading.at(Vec2(b.min.x + b.size.x * fill->fillAmount() * 0.5f, b.centre().y));
    const Color right = loading.at(Vec2(b.max().x - 4.0f, b.centre().y));
    EXPECT_GT(glm::length(Vec3(left) - Vec3(right)), 0.15f) << "the filled part differs from the empty part";

    // The window's frames take real time, which may be far less than 1/60 s each: bound the wait by
    // the game time the loading screen needs, not by a number of frames.
    for (int i = 0;
         i < 20000 && SceneManager::activeScene()->name() == "Loading" && platform::Time::time() < 10.0f; ++i)
        frame();
    ASSERT_EQ(SceneManager::activeScene()->name(), "Menu");
    // The loop stops as soon as the active scene has changed, so one more frame is stepped with
    // the home scene active before the picture is taken.
    frame();
    const Picture home = shoot("home");
    EXPECT_GT(home.distinctColors(), 20u);
    EXPECT_GT(stats().world.meshes, 0);
}

} // namespace
} // namespace rendertest
