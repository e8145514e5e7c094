// A gamepad plugged in while the game runs, as SDL's virtual joystick: its buttons and stick are
// keys, and unplugging it lets go of whatever it held.
#include "RenderFixture.h"

#include "platform/ui/EventSystem.h"

namespace rendertest {
namespace {

// Plugs a virtual pad in once the window is running, over a canvas with one button above another
// so that the focus has somewhere to move. Tests change the pad through pad() and stick(), which
// also run frames, and then read the result as keys from Input.
class GamepadTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before anything is loaded. TearDown still runs afterwards and finds no device to close.
        if (IsSkipped()) return;
        load([this](Scene& s) {
            GameObject& root = canvas(s);
            button(s, root, "Top", Vec2(0.0f, 400.0f)).onClick.addListener([this] { ++clicks; });
            button(s, root, "Bottom", Vec2(0.0f, -400.0f));
        });
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        // Button numbers start at 0, so the last one used plus one is the count: 14 + 1 = 15, and
        // the mask below sets the lowest 15 bits, 0x7FFF.
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.button_mask = (1u << desc.nbuttons) - 1;
        desc.axis_mask = (1u << desc.naxes) - 1;
        desc.name = "Test Pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        // The virtual buttons and axes are set through an opened joystick, so the index alone is
        // not enough.
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        settle();
    }
    void TearDown() override {
        // Closed before it is detached. The checks let a test that has already unplugged the pad
        // leave nothing to do here.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        RenderTest::TearDown();
    }
    void settle() {
        // SDL applies values set on a virtual joystick only at its next joystick update, so no key
        // changes until frames have run.
        for (int i = 0; i < 3; ++i)
            frame();
    }
    void pad(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        settle();
    }
    void stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        settle();
    }
    [[nodiscard]] std::size_t pads() const { return window->input().gamepads().padCount(); }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
    int clicks = 0;
};

TEST_F(GamepadTest, ThePadIsOneMoreKeyboard) {
    ASSERT_EQ(pads(), 1u) << "the pad plugged in while the game ran was opened";
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_TRUE(Input::getKey("down"));
    // The first press lands on Top, the one button whose clicks are counted, which the A press
    // below relies on.
    EXPECT_EQ(EventSystem::find()->focus().focused()->gameObject().name, "Top")
        << "the d-pad moves the focus";
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_FALSE(Input::getKey("down"));

    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::getKey("space"));
    pad(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(clicks, 1) << "A presses the focused button";
    pad(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Input::getKey("escape"));
    pad(SDL_CONTROLLER_BUTTON_B, false);
    pad(SDL_CONTROLLER_BUTTON_X, true);
    // B has just been released, so an escape key left held would fail here too.
    EXPECT_TRUE(Input::getKey("space") == false && Input::getKey("escape") == false) << "X is left alone";
    pad(SDL_CONTROLLER_BUTTON_X, false);
}

TEST_F(GamepadTest, TheStickIsTheArrowsPastHalfWayAndTheDpadDoesNotCutIt) {
    // About 0.37 of the full range of 32768; the -30000 below is about 0.92.
    stick(SDL_CONTROLLER_AXIS_LEFTX, -12000);
    EXPECT_FALSE(Input::getKey("left")) << "not yet past half way";
    stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_TRUE(Input::getKey("left"));
    // Exactly -1 although the stick is not at its end: the axis follows the key, not how far the
    // stick is pushed.
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.0f) << "it steers and walks as the arrows do";
    // The same value that did not press the key at first now keeps it down, so the result depends
    // on whether the key was already held.
    stick(SDL_CONTROLLER_AXIS_LEFTX, -12000);
    EXPECT_TRUE(Input::getKey("left")) << "held until it is nearly back";
    // Stick and d-pad hold the same key here. It may go up only when neither holds it any more.
    pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_TRUE(Input::getKey("left")) << "the d-pad letting go leaves the stick's arrow";
    stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_FALSE(Input::getKey("left"));
    stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_TRUE(Input::getKey("down")) << "the stick's y grows downward";
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
}

TEST_F(GamepadTest, UnpluggingThePadLetsGoOfItsKeys) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_TRUE(Input::getKey("right"));
    // Unplugged with the button still down, so no release is ever sent. Clearing both members
    // keeps TearDown from closing the pad again.
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    settle();
    EXPECT_EQ(pads(), 0u);
    EXPECT_FALSE(Input::getKey("right"));
}

} // namespace
} // namespace rendertest
