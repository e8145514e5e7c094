/*
 * Pushes made-up SDL events into the queue, runs frames and checks what the game, the window and
 * the ad network make of them. The helpers take screen pixels counted from the bottom left, as
 * Input reports them, and turn them into what SDL sends: window points from the top left for the
 * mouse, fractions of the window for fingers. A pushed event waits for the next frame, so the
 * checks come after frame() and not straight after the push. The last test runs in a child
 * process, because it takes the display out of its environment.
 */
#include "RenderFixture.h"
#include "platform/input/Screen.h"

#include "platform/services/HouseAdNetwork.h"

#include <cstdlib>

namespace rendertest {
namespace {

class WindowInputTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this line the scene
        // would be loaded with no window to draw it.
        if (IsSkipped()) return;
        load([](Scene& s) { camera(s, Vec3(0.0f, 0.0f, -6.0f), Color(0.98f, 0.9f, 0.7f, 1.0f)); });
        // The display's own pointer enters the new window once; let that pass before the test's events.
        for (int i = 0; i < 3; ++i)
            frame();
    }

    // Window coordinates (points, origin top left) of a screen pixel (origin bottom left).
    [[nodiscard]] SDL_Point windowPoint(Vec2 screen) const {
        // Window points and drawable pixels differ on high-density displays, so both sizes are
        // needed. With a 540 x 960 window over 1080 x 1920 pixels, pixel (100, 300) becomes point
        // (50, 810): x is halved, y is first turned over to 1620 and then halved.
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
        SDL_GL_GetDrawableSize(window->sdlWindow(), &pw, &ph);
        return {static_cast<int>(screen.x * static_cast<float>(ww) / static_cast<float>(pw)),
                static_cast<int>((static_cast<float>(ph) - screen.y) * static_cast<float>(wh) /
                                 static_cast<float>(ph))};
    }
    void mouse(Uint32 type, Vec2 screen) {
        const SDL_Point p = windowPoint(screen);
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that belongs to the
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = p.x;
            e.motion.y = p.y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&e);
    }
    // A finger at a screen pixel (origin bottom left), as SDL reports it: fractions of the window.
    static void finger(Uint32 type, SDL_FingerID id, Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = screen.x / static_cast<float>(Screen::width());
        // SDL counts a finger's y downwards from the top: on a screen 960 high, pixel 240 from the
        // bottom is sent as 0.75.
        e.tfinger.y = 1.0f - screen.y / static_cast<float>(Screen::height());
        SDL_PushEvent(&e);
    }
    static void key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowInputTest, TheMouseIsThePointerInPixelsFromTheBottomLeft) {
    const Vec2 a(100.0f, 300.0f);
    mouse(SDL_MOUSEBUTTONDOWN, a);
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, a.x, 2.0f);
    EXPECT_NEAR(Input::mousePosition().y, a.y, 2.0f);

    // The event carries only the new position and its relative motion stays zero, so the axis
    // value must come from the distance between two pointer positions.
    mouse(SDL_MOUSEMOTION, a + Vec2(static_cast<float>(Screen::width()) / 4.0f, 0.0f));
    frame();
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_NEAR(Input::getAxis("Mouse X"), 9.0f, 0.5f) << "a quarter of the width is 9 of 36 units";

    mouse(SDL_MOUSEBUTTONUP, a + Vec2(10.0f, 0.0f));
    frame();
    EXPECT_TRUE(Input::getMouseButtonUp());
    EXPECT_FALSE(Input::getMouseButton());
}

TEST_F(WindowInputTest, TheFirstFingerIsThePointerAndOtherFingersAreIgnored) {
    const Vec2 a(120.0f, 240.0f);
    finger(SDL_FINGERDOWN, 7, a);
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, a.x, 2.0f);
    EXPECT_NEAR(Input::mousePosition().y, a.y, 2.0f);

    // A second finger neither presses, moves nor releases the pointer.
    finger(SDL_FINGERDOWN, 8, Vec2(300.0f, 300.0f));
    finger(SDL_FINGERMOTION, 8, Vec2(310.0f, 300.0f));
    // Finger 8 goes down, moves and lifts within one frame while finger 7 still holds the pointer,
    // so a release matched without the finger's id would show here.
    finger(SDL_FINGERUP, 8, Vec2(310.0f, 300.0f));
    frame();
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_FALSE(Input::getMouseButtonUp());
    EXPECT_NEAR(Input::mousePosition().x, a.x, 2.0f);

    finger(SDL_FINGERMOTION, 7, a + Vec2(static_cast<float>(Screen::width()) / 4.0f, 0.0f));
    frame();
    EXPECT_NEAR(Input::getAxis("Mouse X"), 9.0f, 0.5f) << "a quarter of the width is 9 of 36 units";
    // With this hint on, SDL would also send mouse events for each touch, and one finger would
    // press twice.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0") << "SDL makes no second pointer of a touch";

    const Vec2 end(200.0f, 400.0f);
    // The finger lifts away from its last motion, at y 400 instead of 240, so the release event
    // itself has to move the pointer.
    finger(SDL_FINGERUP, 7, end);
    frame();
    EXPECT_TRUE(Input::getMouseButtonUp());
    EXPECT_FALSE(Input::getMouseButton());
    EXPECT_NEAR(Input::mousePosition().y, end.y, 2.0f) << "released where the finger lifted";

    // Once the pointer is free, the next finger takes it.
    finger(SDL_FINGERDOWN, 8, end);
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown());
    finger(SDL_FINGERUP, 8, end);
    frame();
}

TEST_F(WindowInputTest, ArrowsAndWasdAreKeysAndOtherKeysAreIgnored) {
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_w);
    key(SDL_KEYDOWN, SDLK_F5);
    frame();
    EXPECT_TRUE(Input::getKey("left"));
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    EXPECT_FALSE(Input::getKey("f5"));
    // Only the left arrow is let go; W has had no key-up and must stay held.
    key(SDL_KEYUP, SDLK_LEFT);
    frame();
    EXPECT_FALSE(Input::getKey("left"));
    EXPECT_TRUE(Input::getKey("w"));
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(window->closeRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    frame();
    EXPECT_TRUE(window->closeRequested());
}

TEST_F(WindowInputTest, AFullScreenAdIsDrawnAndOnlyItsCloseButtonEndsIt) {
    HouseAdNetwork& ads = HouseAdNetwork::of(*engine);
    EXPECT_FALSE(ads.headless()) << "with a window, ads wait for the player";
    HouseAdSettings settings;
    // No latency, so the ad is ready after a few frames without waiting on a clock.
    settings.loadLatency = 0.0;
    // Kept short so that the 60 frames further down outlast it: an ad that closed by itself would
    // be caught.
    settings.headlessAutoClose = 0.5;
    ads.configure(settings);
    ads.initialize();
    auto owner = std::make_shared<int>(0);
    int clicked = 0;
    int hidden = 0;
    ads.events(HouseAdFormat::Interstitial).clicked.add(owner, [&](const AdInfo&) { ++clicked; });
    ads.events(HouseAdFormat::Interstitial).hidden.add(owner, [&](const AdInfo&) { ++hidden; });
    ads.loadAd(HouseAdFormat::Interstitial, "inter");
    frame();
    frame();
    ASSERT_TRUE(ads.isReady(HouseAdFormat::Interstitial, "inter"));
    const Picture before = shoot("no-ad");
    ads.showAd(HouseAdFormat::Interstitial, "inter");
    frame();
    ASSERT_TRUE(ads.currentOverlay());
    EXPECT_TRUE(stats().adOverlay);
    const Picture shot = shoot("ad");
    const Vec2 corner(5.0f, 5.0f);
    // The scene's background has a luma of about 0.90 (0.3 · 0.98 + 0.59 · 0.9 + 0.11 · 0.7), so
    // the dimmed corner must come out below about 0.50.
    auto luma = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_LT(luma(shot.at(corner)), luma(before.at(corner)) - 0.4f) << "the overlay dims the game";
    EXPECT_GT(shot.distinctColors(), 20u) << "a card, a title, a countdown and a close button";

    // A press on the ad is a click on it, never a press in the game.
    const Vec2 middle(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 3);
    mouse(SDL_MOUSEBUTTONDOWN, middle);
    frame();
    EXPECT_FALSE(Input::getMouseButtonDown());
    mouse(SDL_MOUSEBUTTONUP, middle);
    frame();
    frame();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(Input::getMouseButtonUp());

    // Well past the headless close time, the ad is still up.
    for (int i = 0; i < 60; ++i)
        frame();
    ASSERT_TRUE(ads.currentOverlay());
    EXPECT_EQ(hidden, 0);

    // The button's place comes from the ad's own layout at the current screen size, so the test
    // follows when the layout changes. Its rectangle counts from the bottom left, as mouse()
    // expects.
    const HouseAdRect close =
        HouseAdOverlayLayout::of(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))
            .closeButton;
    const Vec2 x(close.x + close.width / 2, close.y + close.height / 2);
    // Press and release arrive in the same frame: a tap shorter than a frame must still close the
    // ad.
    mouse(SDL_MOUSEBUTTONDOWN, x);
    mouse(SDL_MOUSEBUTTONUP, x);
    frame();
    frame();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(ads.currentOverlay());
    EXPECT_FALSE(stats().adOverlay);
}

TEST_F(WindowInputTest, AShownBannerIsAStripAtTheBottom) {
    HouseAdNetwork& ads = HouseAdNetwork::of(*engine);
    HouseAdSettings settings;
    settings.loadLatency = 0.0;
    ads.configure(settings);
    ads.initialize();
    frame();
    ads.createBanner("banner", BannerPosition::BottomCenter);
    ads.setBannerExtraParameter("banner", "adaptive_banner", "true");
    // The banner is asked for before it has loaded, so the check below waits a few frames and
    // looks at loaded as well as visible.
    ads.showBanner("banner");
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_TRUE(ads.visibleBanner() && ads.visibleBanner()->loaded);
    EXPECT_TRUE(stats().adBanner);
    const Picture shot = shoot("banner");
    const HouseAdRect r = bannerRect(*ads.visibleBanner(), static_cast<float>(Screen::width()),
                                     static_cast<float>(Screen::height()));
    // Must stay the same colour as the camera's background in SetUp, or both checks below lose
    // their meaning.
    const Color background(0.98f, 0.9f, 0.7f, 1.0f);
    // A tenth of the way in and at half height lies on the strip; 6 pixels above its top edge the
    // game must show again.
    EXPECT_FALSE(Picture::near(shot.at(Vec2(r.x + r.width * 0.1f, r.y + r.height / 2)), background, 0.05f));
    EXPECT_TRUE(Picture::near(shot.at(Vec2(r.x + 6.0f, r.y + r.height + 6.0f)), background, 0.02f));
}

TEST(DesktopWindowWithoutDisplay, OpenGivesNothingAndSaysWhy) {
    // The threadsafe style starts the test program afresh for the child instead of only forking,
    // so it inherits no SDL state or threads from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child ends with 3 when no window came back and with 0 when one did. The reason goes to
    // stderr, where the death test looks for "display", so the exit code and the message are both
    // checked.
    EXPECT_EXIT(
        {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("SDL_VIDEODRIVER");
            Engine engine;
            std::string error;
            std::unique_ptr<FrameHost> w = DesktopWindow::open(engine, error);
            std::fprintf(stderr, "%s\n", error.c_str());
            std::_Exit(w ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "display");
}

} // namespace
} // namespace rendertest
