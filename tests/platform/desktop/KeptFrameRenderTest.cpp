// A software renderer's window keeps its last frame and each frame draws again only what
// changed: every such frame must show exactly what a frame drawn whole shows.
#include "RenderFixture.h"

#include "minigames/runner/RunnerScript.h"
#include "platform/core/Time.h"
#include "platform/desktop/GlApi.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/storage/Resources.h"
#include "scenes/SceneCatalog.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rendertest {
namespace {

class KeptFrameRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        if (!renderer().keepsFrames()) GTEST_SKIP() << "this window cannot show part of a frame";
    }
    void TearDown() override {
        Resources::setRoot({});
        SpriteLoader::clearCache();
        RenderTest::TearDown();
    }
    GlRenderer& renderer() { return *window->renderer(); }
    [[nodiscard]] long wholeFrame() const { return static_cast<long>(Screen::width()) * Screen::height(); }

    // The window's back buffer, which holds the frame as shown.
    static std::vector<std::uint8_t> readWindow() {
        const int w = Screen::width();
        const int h = Screen::height();
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // Pixels of the frame just shown that differ from the same moment drawn whole; -1 when the
    // whole drawing drew the still layer anew, and so is not the same drawing. With `light`, the
    // still layer too is drawn anew for the comparison (the light nudged and put back), so that
    // what the layer kept is checked as well.
    long differenceFromWhole(Light* light = nullptr) {
        const std::vector<std::uint8_t> shown = readWindow();
        if (light) {
            const float intensity = light->intensity;
            light->intensity = intensity * 0.5f;
            renderer().render();
            light->intensity = intensity;
        }
        renderer().redrawWhole();
        renderer().render();
        if (stats().world.stillRedrawn != (light != nullptr) ||
            (light && stats().world.stillRedrawnPixels < wholeFrame()))
            return -1;
        const std::vector<std::uint8_t> whole = readWindow();
        long differ = 0;
        for (std::size_t i = 0; i < shown.size(); i += 4)
            if (shown[i] != whole[i] || shown[i + 1] != whole[i + 1] || shown[i + 2] != whole[i + 2])
                ++differ;
        return differ;
    }

    // Runs frames, comparing each partial one with the whole frame; returns the partial frames
    // compared. `redrawn` sums the pixels they drew.
    int compareFrames(int frames, const std::function<void(int)>& before = {}, Light* light = nullptr) {
        int partial = 0;
        redrawn = 0;
        layerRedrawnInPart = 0;
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            if (before) before(i);
            if (fixedStep)
                frame(*fixedStep);
            else
                frame();
            if (stats().redrawnPixels >= wholeFrame()) continue;
            redrawn += stats().redrawnPixels;
            if (stats().world.stillRedrawn && stats().world.stillRedrawnPixels < wholeFrame())
                ++layerRedrawnInPart;
            const long differ = differenceFromWhole(light);
            if (differ < 0) continue;
            ++partial;
            EXPECT_EQ(differ, 0) << "frame " << i << " of " << SceneManager::activeScene()->name() << " drew "
                                 << stats().redrawnPixels << " pixels again";
        }
        return partial;
    }

    std::optional<float> fixedStep; // the game's clock step of compared frames; the wall's by default
    long redrawn = 0;
    int layerRedrawnInPart = 0; // frames that drew the still layer anew only around a change
};

TEST_F(KeptFrameRenderTest, TheLoadingScreenAndTheHomeLookAsIfDrawnWhole) {
    Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
    SceneCatalog::registerAll();
    ASSERT_TRUE(engine->loadSceneNow(SceneCatalog::kFirstScene));
    const int loading = compareFrames(30);
    EXPECT_GT(loading, 10);
    EXPECT_LT(redrawn, loading * wholeFrame() / 4) << "the loading screen's picture is kept";
    for (int i = 0; i < 20000 && SceneManager::activeScene()->name() == "Loading" && Time::time() < 10.0f;
         ++i)
        frame();
    ASSERT_EQ(SceneManager::activeScene()->name(), "Menu");
    // The pet breathes, the flies buzz, the bars and the counters move.
    const int home = compareFrames(90);
    EXPECT_GT(home, 40);
    EXPECT_LT(redrawn, home * wholeFrame() / 2);
}

// The whole track moves under a camera that stands still: the road runs from behind the camera
// to the horizon, and the sky above the trees is kept.
TEST_F(KeptFrameRenderTest, TheRunnerInPlayLooksAsIfDrawnWhole) {
    Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
    SceneCatalog::registerAll();
    // The same crates and coins at the same pace in every build, however slow its frames.
    Random::seed(7);
    fixedStep = Engine::kHeadlessDeltaTime;
    ASSERT_TRUE(engine->loadSceneNow("Run"));
    frame(*fixedStep);
    Input::injectPress(
        Vec2(static_cast<float>(Screen::width()) * 0.65f, static_cast<float>(Screen::height()) * 0.45f));
    for (int i = 0; i < 10 && !RunnerScript::gameStart; ++i)
        frame(*fixedStep);
    ASSERT_TRUE(RunnerScript::gameStart);
    const int running = compareFrames(60);
    Input::injectRelease();
    EXPECT_FALSE(RunnerScript::isDead) << "the comparison should have seen the run, not its end";
    EXPECT_GT(running, 30);
    EXPECT_LT(redrawn, running * wholeFrame() * 9 / 10) << "the sky is kept";
}

TEST_F(KeptFrameRenderTest, WhatMovesOrChangesIsDrawnWhereItWasAndWhereItIs) {
    Light* sun = nullptr;
    MeshRenderer* mover = nullptr;
    MeshRenderer* stopper = nullptr;  // stands still, moves once, then stands still again
    MeshRenderer* vanisher = nullptr; // stands still, then goes
    SpriteRenderer* held = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;
    load([&](Scene& s) {
        camera(s, Vec3(0.0f, 2.0f, -10.0f), kBackground);
        sun = &light(s, Vec3(50.0f, -30.0f, 0.0f), Color(1.0f, 0.97f, 0.92f, 1.0f));
        solid(s, "Still", Mesh::cube(), Vec3(0.0f, -1.0f, 0.0f), Vec3(2.0f), Color(0.9f, 0.8f, 0.3f, 1.0f));
        mover = &solid(s, "Mover", Mesh::sphere(), Vec3(-3.0f, 0.0f, -1.0f), Vec3(0.8f),
                       Color(0.3f, 0.5f, 0.95f, 1.0f));
        stopper = &solid(s, "Stopper", Mesh::sphere(), Vec3(2.5f, 2.0f, 0.0f), Vec3(0.7f),
                         Color(0.8f, 0.3f, 0.8f, 1.0f));
        vanisher = &solid(s, "Vanisher", Mesh::cube(), Vec3(-2.5f, 2.5f, 0.0f), Vec3(0.6f),
                          Color(0.2f, 0.7f, 0.6f, 1.0f));
        // Drawn over the world, as a dragged food is.
        GameObject& food = s.createObject("Held");
        held = &food.addComponent<SpriteRenderer>(
            Sprite::fromTexture(Texture::filled(8, 8, Color(1.0f), "food")));
        held->overlay = true;
        held->color = Color(0.2f, 0.8f, 0.3f, 1.0f);
        GameObject& root = canvas(s);
        badge = &image(s, root, "Badge", Vec2(-300.0f, 700.0f), Vec2(160.0f), Color(0.9f, 0.3f, 0.3f, 1.0f));
        label = &rect(s, root, "Label", Vec2(200.0f, 700.0f), Vec2(400.0f, 120.0f)).addComponent<Text>();
        label->text = "0";
        label->fontSize = 64;
        label->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
    });
    for (int i = 0; i < 40; ++i) // what stands still comes to rest in the still layer
        frame();
    EXPECT_LT(stats().redrawnPixels, wholeFrame() / 4) << "nothing changes: little is drawn";

    const int partial = compareFrames(
        48,
        [&](int i) {
            // The ball crosses over the cube and back behind it, the held sprite goes the other way;
            // the badge moves, fades, hides and comes back; the label counts.
            const float x = -3.0f + 0.25f * static_cast<float>(i % 24);
            mover->transform().setPosition(Vec3(x, 0.0f, i < 24 ? -1.5f : 1.5f));
            held->transform().setPosition(Vec3(-x, 1.0f + 0.1f * static_cast<float>(i % 5), -2.0f));
            RectTransform& place = *badge->getComponent<RectTransform>();
            place.anchoredPosition.x = -300.0f + 10.0f * static_cast<float>(i);
            badge->color.a = i % 3 == 0 ? 0.5f : 1.0f;
            badge->setEnabled(i % 10 != 5);
            label->text = std::to_string(i / 4);
            if (i == 10) stopper->transform().setPosition(Vec3(2.0f, 1.5f, 0.0f));
            if (i == 12) vanisher->gameObject().setActive(false);
        },
        sun);
    EXPECT_GT(partial, 30);
    EXPECT_GE(layerRedrawnInPart, 2) << "meshes that leave the still layer redraw it only where they were";
}

} // namespace
} // namespace rendertest
