// The still layer draws what stands still once and starts each frame from it: what moves, and
// any change to what stood still, must show in the very next frame.
#include "RenderFixture.h"

#include "platform/desktop/GlApi.h"
#include "platform/physics/ParticleSystem.h"

namespace rendertest {
namespace {

const Color kBoxColor{0.95f, 0.3f, 0.25f, 1.0f};
const Color kBallColor{0.3f, 0.85f, 0.4f, 1.0f};

class StillLayerRenderTest : public RenderTest {
protected:
    MeshRenderer* box = nullptr;
    MeshRenderer* ball = nullptr;
    Light* sun = nullptr;
    float ballX = -3.0f;

    void build() {
        load([this](Scene& s) {
            camera(s, Vec3(0.0f, 0.0f, -10.0f), kBackground);
            sun = &light(s, Vec3(0.0f), Color(1.0f));
            box = &solid(s, "Box", Mesh::cube(), Vec3(0.0f, 1.5f, 0.0f), Vec3(1.5f), kBoxColor);
            ball = &solid(s, "Ball", Mesh::sphere(), Vec3(ballX, -1.5f, 0.0f), Vec3(1.2f), kBallColor);
            box->sharedMaterial()->unlit = true;
            ball->sharedMaterial()->unlit = true;
        });
    }
    /// A frame drawn offscreen, as a screenshot reads it, with the ball a step further.
    void frameWithBall() {
        ballX += 0.1f;
        ball->transform().setPosition(Vec3(ballX, -1.5f, 0.0f));
        window->renderer()->setShown(false); // no frame into the window: one target throughout
        engine->step(Engine::kHeadlessDeltaTime);
        ASSERT_TRUE(window->renderer()->drawFrame());
    }
    Color at(const Picture& shot, Vec3 world) const { return shot.at(screenPoint(world)); }
};

TEST_F(StillLayerRenderTest, WhatStandsStillIsDrawnOnceAndWhatMovesOnTop) {
    build();
    for (int i = 0; i < 40; ++i)
        frameWithBall();
    EXPECT_EQ(stats().world.stillMeshes, 1) << "the box comes from the still layer";
    EXPECT_FALSE(stats().world.stillRedrawn);
    EXPECT_EQ(stats().world.meshes, 2);
    EXPECT_EQ(stats().world.meshCalls, 1) << "only the ball is drawn";
    const Picture shot = shoot("still");
    EXPECT_TRUE(Picture::near(at(shot, box->transform().position()), kBoxColor, 0.02f));
    EXPECT_TRUE(Picture::near(at(shot, ball->transform().position()), kBallColor, 0.02f));
    EXPECT_TRUE(Picture::near(at(shot, Vec3(ballX - 2.0f, -1.5f, 0.0f)), kBackground, 0.02f))
        << "no trail where the ball was";
}

TEST_F(StillLayerRenderTest, AChangeToWhatStoodStillShowsAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec3 where;   // a point on the box before the change
        Color colour; // what it shows
    };
    const Case cases[] = {
        {"moved", [this] { box->transform().setPosition(Vec3(2.5f, 1.5f, 0.0f)); }, Vec3(0.0f, 1.5f, 0.0f),
         kBackground},
        {"recoloured", [this] { box->sharedMaterial()->color = Color(0.1f, 0.1f, 0.9f, 1.0f); },
         Vec3(0.0f, 1.5f, 0.0f), Color(0.1f, 0.1f, 0.9f, 1.0f)},
        {"hidden", [this] { box->gameObject().setActive(false); }, Vec3(0.0f, 1.5f, 0.0f), kBackground},
        {"lit differently",
         [this] {
             box->sharedMaterial()->unlit = false;
             for (int i = 0; i < 40; ++i)
                 frameWithBall();
             sun->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
             RenderSettings::of(*SceneManager::activeScene()).ambient = Color(0.0f, 0.0f, 0.0f, 1.0f);
         },
         Vec3(0.0f, 1.5f, 0.0f), Color(0.0f, 0.0f, 0.0f, 1.0f)},
        {"the camera turned", [this] { Camera::main()->transform().lookAt(Vec3(0.0f, 20.0f, 0.0f)); },
         Vec3(0.0f, 1.5f, 0.0f), kBackground},
        {"the background", [] { Camera::main()->backgroundColor = Color(1.0f, 1.0f, 0.0f, 1.0f); },
         Vec3(0.0f, -3.5f, 0.0f), Color(1.0f, 1.0f, 0.0f, 1.0f)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ballX = -3.0f;
        build();
        for (int i = 0; i < 40; ++i)
            frameWithBall();
        ASSERT_EQ(stats().world.stillMeshes, 1);
        const Vec2 point = screenPoint(k.where); // where the box was on screen
        k.change();
        frameWithBall();
        const Picture shot = shoot("changed");
        EXPECT_TRUE(Picture::near(shot.at(point), k.colour, 0.03f));
    }
}

TEST_F(StillLayerRenderTest, WhatStandsStillStillHidesWhatMovesBehindIt) {
    build();
    for (int i = 0; i < 40; ++i)
        frameWithBall();
    ASSERT_EQ(stats().world.stillMeshes, 1);
    // The ball passes behind the box: the layer's depth keeps the box in front.
    ball->transform().setPosition(Vec3(0.0f, 1.5f, 3.0f));
    window->renderer()->setShown(false);
    engine->step(Engine::kHeadlessDeltaTime);
    ASSERT_TRUE(window->renderer()->drawFrame());
    EXPECT_EQ(stats().world.stillMeshes, 1);
    EXPECT_TRUE(Picture::near(shoot("behind").at(screenPoint(Vec3(0.0f, 1.5f, 0.0f))), kBoxColor, 0.02f));
}

TEST_F(StillLayerRenderTest, DepthIsCopiedOnlyWhereSomethingIsDrawnAfterTheLayer) {
    build();
    for (int i = 0; i < 40; ++i)
        frameWithBall();
    ASSERT_EQ(stats().world.stillMeshes, 1);
    const long frame = static_cast<long>(Screen::width()) * Screen::height();
    EXPECT_GT(stats().world.stillDepthPixels, 0);
    EXPECT_LT(stats().world.stillDepthPixels, frame / 3) << "only around the moving ball";
    // A particle far from the ball, behind the box: the box must hide it.
    GameObject& sparks = SceneManager::activeScene()->createObject("Sparks");
    sparks.transform().setPosition(Vec3(0.0f, 1.5f, 4.0f));
    auto& system = sparks.addComponent<ParticleSystem>();
    system.burstCount = 1;
    system.emissionRate = 0.0f;
    system.startSpeed = 0.0f;
    system.coneRadius = 0.0f;
    system.startSize = 0.6f;
    system.startLifetime = 10.0f;
    system.startColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
    const long before = stats().world.stillDepthPixels;
    system.play();
    frameWithBall();
    ASSERT_EQ(stats().world.particles, 1);
    EXPECT_GT(stats().world.stillDepthPixels, before) << "the particle's place is reached as well";
    EXPECT_TRUE(Picture::near(shoot("spark").at(screenPoint(Vec3(0.0f, 1.5f, 0.0f))), kBoxColor, 0.02f));
}

// The window gets the layer drawn upside down and turned over by the copy (a faster copy on
// Mesa): what the window shows must still be the right way up, sky and meshes alike.
TEST_F(StillLayerRenderTest, TheWindowShowsTheLayerTheRightWayUp) {
    const Color top(0.9f, 0.2f, 0.2f, 1.0f);
    const Color bottom(0.2f, 0.3f, 0.9f, 1.0f);
    build();
    Camera::main()->clearFlags = Camera::ClearFlags::Skybox;
    auto sky = std::make_shared<Material>("Sky", top);
    sky->bottomColor = bottom;
    RenderSettings::of(*SceneManager::activeScene()).sky = sky;
    for (int i = 0; i < 40; ++i) {
        ballX += 0.1f;
        ball->transform().setPosition(Vec3(ballX, -1.5f, 0.0f));
        frame();
    }
    ASSERT_EQ(stats().world.stillMeshes, 1) << "the box comes from the layer in the window too";
    const int w = Screen::width();
    const int h = Screen::height();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Mesa's software windows keep the last frame in the back buffer after the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    if (std::all_of(rgba.begin(), rgba.end(), [](std::uint8_t v) { return v == 0; }))
        GTEST_SKIP() << "this driver does not keep the window's last frame to read back";
    auto at = [&](Vec2 p) { // rows bottom first, like screen points
        const auto x = static_cast<std::size_t>(std::clamp(static_cast<int>(p.x), 0, w - 1));
        const auto y = static_cast<std::size_t>(std::clamp(static_cast<int>(p.y), 0, h - 1));
        const std::uint8_t* px = &rgba[(y * static_cast<std::size_t>(w) + x) * 4];
        auto unit = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
        return Color(unit(px[0]), unit(px[1]), unit(px[2]), 1.0f);
    };
    const float fh = static_cast<float>(h);
    EXPECT_TRUE(Picture::near(at(Vec2(4.0f, fh - 2.0f)), top, 0.03f)) << "the sky's top colour at the top";
    EXPECT_TRUE(Picture::near(at(Vec2(4.0f, 1.0f)), bottom, 0.03f));
    EXPECT_TRUE(Picture::near(at(screenPoint(box->transform().position())), kBoxColor, 0.02f));
    EXPECT_TRUE(Picture::near(at(screenPoint(ball->transform().position())), kBallColor, 0.02f));
    // Where the box would be, turned over: sky.
    const Vec2 box2 = screenPoint(box->transform().position());
    EXPECT_FALSE(Picture::near(at(Vec2(box2.x, fh - box2.y)), kBoxColor, 0.1f));
}

} // namespace
} // namespace rendertest
