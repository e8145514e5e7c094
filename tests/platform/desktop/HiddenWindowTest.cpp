// A window nobody can see draws nothing, while the game's time runs on.

#include "RenderFixture.h"

#include "platform/core/Time.h"

namespace rendertest {
namespace {

using HiddenWindowTest = RenderTest;

// The scene holds nothing but a camera with a solid background, so one pixel is enough to tell
// whether the window draws.
TEST_F(HiddenWindowTest, AHiddenWindowDrawsNothingAndTheGameRunsOn) {
    load([](Scene& s) { camera(s, Vec3(0.0f, 0.0f, -5.0f), Color(0.2f, 0.4f, 0.8f, 1.0f)); });
    for (int i = 0; i < 3; ++i)
        frame();
    GlRenderer& renderer = *window->renderer();
    // This count is the baseline for both checks below: it must stand still while the window is
    // hidden and grow once it is shown.
    const std::uint64_t shown = renderer.framesShown();
    EXPECT_GT(shown, 0u);

    // frame() takes the window's events before it steps, so the exact comparison below holds only
    // if even the first of the six frames draws nothing.
    SDL_HideWindow(window->sdlWindow());
    const float before = Time::time();
    for (int i = 0; i < 6; ++i)
        frame();
    EXPECT_EQ(renderer.framesShown(), shown) << "hidden, no frame is drawn";
    EXPECT_GT(Time::time(), before) << "game time goes on";

    SDL_ShowWindow(window->sdlWindow());
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_GT(renderer.framesShown(), shown) << "shown again, frames are drawn";
    const Picture p = shoot("shown-again");
    EXPECT_TRUE(Picture::near(p.at(Vec2(10.0f, 10.0f)), Color(0.2f, 0.4f, 0.8f, 1.0f), 0.02f));
}

} // namespace
} // namespace rendertest
