// The window's keyboard beyond the arrows: the keys the menus use, F11 and Alt+Enter for full
// screen with the game letterboxed in it, keys an ad takes, and the focus ring on screen.
#include "RenderFixture.h"

#include "platform/input/Screen.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/ui/EventSystem.h"

namespace rendertest {
namespace {

// Loads a scene with two buttons, Top and Bottom, so that the focus order can be told by name.
// Only Top counts its clicks. Keys go through SDL's queue and reach the game on the next frame.
class WindowKeysTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        load([this](Scene& s) {
            camera(s, Vec3(0.0f, 0.0f, -6.0f), Color(0.98f, 0.9f, 0.7f, 1.0f));
            GameObject& root = canvas(s);
            button(s, root, "Top", Vec2(0.0f, 400.0f)).onClick.addListener([this] { ++clicks; });
            button(s, root, "Bottom", Vec2(0.0f, -400.0f));
        });
        for (int i = 0; i < 3; ++i)
            frame();
    }
    void TearDown() override {
        // Full screen is left while the window still exists, also when a test has failed halfway;
        // window is null when none could be opened.
        if (window && window->fullScreen()) window->toggleFullScreen();
        RenderTest::TearDown();
    }
    // The modifier travels inside the key event, so Alt+Enter needs no separate event for Alt.
    static void key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Down and up get a frame each, so the game sees the key held for one frame before it is let
    // go.
    void stroke(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        key(SDL_KEYDOWN, code, mod);
        frame();
        key(SDL_KEYUP, code, mod);
        frame();
    }
    // Frames until the window has its new size (the display answers a little later).
    void settle() {
        // The pauses alone give the display at least 100 ms, and the frames between them let the
        // window take in the size events.
        for (int i = 0; i < 20; ++i) {
            SDL_Delay(5);
            frame();
        }
    }
    int clicks = 0;
};

TEST_F(WindowKeysTest, MenuKeysHaveTheirNamesAndTabEnterClickAButton) {
    key(SDL_KEYDOWN, SDLK_TAB);
    // Shift comes after Tab in the queue and Tab's event has no modifier, yet the step must go
    // backwards: what counts is that both are held in this frame.
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    key(SDL_KEYDOWN, SDLK_m);
    key(SDL_KEYDOWN, SDLK_7);
    frame();
    for (const char* name : {"tab", "shift", "m", "7"})
        EXPECT_TRUE(Input::getKey(name)) << name;
    // Shift has to be up before the next stroke, or that Tab would step backwards too.
    key(SDL_KEYUP, SDLK_TAB);
    key(SDL_KEYUP, SDLK_LSHIFT);
    frame();
    // Shift+Tab from nothing lands on the last button; Tab wraps to the first.
    EXPECT_EQ(EventSystem::find()->focus().focused()->gameObject().name, "Bottom");
    stroke(SDLK_TAB);
    EXPECT_EQ(EventSystem::find()->focus().focused()->gameObject().name, "Top");
    stroke(SDLK_RETURN);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowKeysTest, TheFocusRingIsDrawnUntilThePointerIsUsed) {
    EXPECT_EQ(stats().ui.focusRings, 0);
    stroke(SDLK_TAB);
    EXPECT_EQ(stats().ui.focusRings, 1);
    const Rect box = screenRect(*EventSystem::find()->focus().focused());
    const Picture shot = shoot("focus");
    // The counted strip is 12 pixels high and lies just under the button, reaching 12 pixels past
    // it on either side. It leaves the button's own face out, so its colours cannot add to the
    // count.
    const Color gold(1.0f, 0.84f, 0.2f, 1.0f);
    const int ringPixels =
        shot.countNear(box.min - Vec2(12.0f), Vec2(box.max().x + 12.0f, box.min.y), gold, 0.1f);
    EXPECT_GT(ringPixels, 50) << "the ring's bright band below the button";

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 5;
    e.button.y = 5;
    SDL_PushEvent(&e);
    frame();
    EXPECT_EQ(stats().ui.focusRings, 0);
}

TEST_F(WindowKeysTest, F11AndAltEnterSwitchFullScreenWithTheGameInAPortraitColumn) {
    int w = 0;
    int h = 0;
    // The windowed size is kept to compare with at the end: leaving full screen must bring it
    // back.
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    stroke(SDLK_F11);
    settle();
    ASSERT_TRUE(window->fullScreen());
    EXPECT_FALSE(Input::getKey("f11"));
    int dw = 0;
    int dh = 0;
    SDL_GL_GetDrawableSize(window->sdlWindow(), &dw, &dh);
    ASSERT_GT(dw, dh) << "the test display is landscape";
    EXPECT_EQ(Screen::height(), dh);
    // The column is 9:16 at full height: 1080 rows give 607.5 pixels, and the tolerance of 1
    // accepts rounding either way.
    EXPECT_NEAR(static_cast<float>(Screen::width()), static_cast<float>(dh) * 9.0f / 16.0f, 1.0f);

    // The pointer counts from the column's corner; the bars beside it are black.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = dw / 2;
    e.button.y = dh / 2;
    SDL_PushEvent(&e);
    frame();
    // On a 1920 x 1080 display with a column 608 wide, the left bar takes 656 pixels, so a press
    // at 960 reads as 304, half the column. Without taking off the bar it would read 960.
    EXPECT_NEAR(Input::mousePosition().x, static_cast<float>(Screen::width()) / 2.0f, 2.0f);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    frame();

    // Full screen was entered with F11 and is left with Alt+Enter, so both keys must switch the
    // same state.
    stroke(SDLK_RETURN, KMOD_LALT);
    settle();
    EXPECT_FALSE(window->fullScreen());
    EXPECT_EQ(clicks, 0) << "Alt+Enter is the window's, not a press of the focused button";
    int w2 = 0;
    int h2 = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w2, &h2);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(h2, h);
}

TEST_F(WindowKeysTest, AFullScreenAdTakesTheKeysAndEscapeClosesIt) {
    HouseAdNetwork& ads = HouseAdNetwork::of(*engine);
    HouseAdSettings quick;
    quick.loadLatency = 0.0;
    ads.configure(quick);
    ads.initialize();
    ads.loadAd(HouseAdFormat::Interstitial, "unit");
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_TRUE(ads.isReady(HouseAdFormat::Interstitial, "unit"));
    ads.showAd(HouseAdFormat::Interstitial, "unit");
    frame();
    ASSERT_TRUE(ads.currentOverlay());
    // Without the ad, this Tab would put the focus on a button, so an empty focus shows that the
    // key stopped at the ad.
    stroke(SDLK_TAB);
    EXPECT_EQ(EventSystem::find()->focus().focused(), nullptr) << "the game heard nothing";
    stroke(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(ads.currentOverlay());
}

} // namespace
} // namespace rendertest
