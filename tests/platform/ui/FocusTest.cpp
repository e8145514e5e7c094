// The keyboard's focus: which widgets it visits and in what order, and that keys press them
// through the same press and click as the pointer.
#include "UiFixture.h"

#include "platform/ui/Focusable.h"
#include "platform/ui/KeyShortcut.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

// Drives keyboard focus through a headless engine and checks which widget ends up focused, pressed
// or clicked. Each test first builds its widgets with load(), since the helpers look up the event
// system in the running scene. Keys are then injected and the engine stepped, because injected
// input is acted on during a frame. Assertions read the outcome either from the focus itself or
// from counters that the widgets' listeners raise.
class FocusTest : public UiTest {
protected:
    // Gives each key change a frame of its own, so a test can look at the state between press and
    // release.
    void key(const std::string& name, bool down) {
        Input::injectKey(name, down);
        engine.step();
    }
    void stroke(const std::string& name) {
        key(name, true);
        key(name, false);
    }
    static EventSystem& events() { return *EventSystem::find(); }
    // An empty string stands for no focus, so tests can compare names without a null check.
    static std::string focusedName() {
        const Selectable* s = events().focus().focused();
        return s ? s->gameObject().name : "";
    }
    // Computes the order afresh from the canvases instead of pressing Tab, so it neither needs nor
    // moves the focus.
    static std::vector<std::string> orderNames() {
        std::vector<std::string> names;
        for (const Selectable* s : FocusNavigator::order(events().canvases()))
            names.push_back(s->gameObject().name);
        return names;
    }
};

TEST_F(FocusTest, TabVisitsButtonsInReadingOrderAndWraps) {
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        // Made out of order: the focus follows the screen, not the hierarchy. C and D share a row
        // though their centres differ a little.
        button(s, root, "D", {300, -200});
        button(s, root, "A", {0, 400});
        button(s, root, "C", {-300, -180});
        button(s, root, "B", {0, 100});
    });
    // Heights 400, 100, -180 and -200 give this order from the top down, although D was created
    // first.
    EXPECT_EQ(orderNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(focusedName(), "");
    // Five strokes over four buttons: the fifth wraps from D back to A.
    for (const char* expected : {"A", "B", "C", "D", "A"}) {
        stroke("tab");
        EXPECT_EQ(focusedName(), expected);
    }
    // Shift stays down across the whole Tab stroke. The focus is on A, the first button, so one
    // step back lands on D.
    key("shift", true);
    stroke("tab");
    EXPECT_EQ(focusedName(), "D") << "Shift+Tab goes back, wrapping";
    key("shift", false);
    // D is last, so down wraps to A, and up from there wraps back to D.
    stroke("down");
    EXPECT_EQ(focusedName(), "A") << "the arrows move the focus too";
    stroke("up");
    EXPECT_EQ(focusedName(), "D");
}

// Apart from Open and OnShade, each widget fails for one reason of its own, so a wrong name in the
// result points at the rule that broke.
TEST_F(FocusTest, OnlyVisibleInteractableButtonsThePointerCouldReachTakeTheFocus) {
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        button(s, root, "Open", {0, 600});
        button(s, root, "Disabled", {0, 300}).interactable = false;
        button(s, root, "Hidden", {0, 0}).gameObject().setActive(false);
        button(s, root, "OffScreen", {2000, 0});
        widget(s, root, "Picture", {0, -300}, {200, 100}); // no button
        // A shade over the lower half takes every press: the button under it is out of reach.
        button(s, root, "Covered", {0, -600});
        // Centred at -700 and 500 high, the shade spans -950 to -450, which takes in Covered at
        // -600. OnShade lies in the same span but is added after the shade, so it stays reachable.
        widget(s, root, "Shade", {0, -700}, {1080, 500});
        Button& onShade = button(s, root, "OnShade", {300, -700});
        (void)onShade;
        GameObject& grouped = rect(s, root, "Group", {0, 800}, {400, 200});
        // The button inside keeps its own interactable flag; the group above it is what rules it
        // out.
        grouped.addComponent<CanvasGroup>().interactable = false;
        button(s, grouped, "InGroup", {0, 0});
    });
    EXPECT_EQ(orderNames(), (std::vector<std::string>{"Open", "OnShade"}));
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusedButtonAndItsReleaseClicks) {
    Button* a = nullptr;
    int clicks = 0;
    int presses = 0;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        a = &button(s, root, "A", {0, 0});
        // Sits on the button's own object, so it counts the press separately from the click, which
        // comes only at the release.
        a->gameObject().addComponent<PressCounter>(&presses);
        a->onClick.addListener([&] { ++clicks; });
    });
    stroke("return");
    EXPECT_EQ(clicks, 0) << "nothing is focused yet";
    stroke("tab");
    for (const char* name : {"return", "space"}) {
        SCOPED_TRACE(name);
        // Taken anew for each key, so Enter and Space must each add exactly one click.
        const int before = clicks;
        key(name, true);
        EXPECT_EQ(clicks, before) << "the press alone is no click";
        EXPECT_TRUE(a->isPressed()) << "the button shows the key's press";
        EXPECT_TRUE(events().pressedByKey());
        key(name, false);
        EXPECT_EQ(clicks, before + 1);
    }
    EXPECT_EQ(presses, 2) << "the press handlers heard each key press";

    // Disabled only for the frame of the press and enabled again before the release, so the count
    // stays at the 2 clicks from the loop.
    a->interactable = false;
    key("return", true);
    a->interactable = true;
    key("return", false);
    EXPECT_EQ(clicks, 2) << "a button that was disabled at the press stays unclicked, as with the pointer";
}

TEST_F(FocusTest, ThePointerHidesTheRingAndTakesOverAKeyPress) {
    Button* a = nullptr;
    Button* b = nullptr;
    int clicksA = 0;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        a = &button(s, root, "A", {0, 300});
        b = &button(s, root, "B", {0, -300});
        a->onClick.addListener([&] { ++clicksA; });
    });
    stroke("tab");
    EXPECT_TRUE(events().focus().ringShown());
    // Enter is still held on A while the pointer taps B, so the later key release finds no press
    // left to turn into a click.
    key("return", true);
    tap(centreOf(b->gameObject()));
    key("return", false);
    EXPECT_EQ(clicksA, 0) << "the pointer's press ended the key's without a click";
    EXPECT_FALSE(events().focus().ringShown());
    EXPECT_EQ(focusedName(), "B") << "the pointer's button holds the focus for the next Tab";
    stroke("return");
    EXPECT_EQ(clicksA, 0) << "Enter acts only while the ring shows";
    // B is the lower of the two, so Tab wraps to A. Had the focus stayed on A, it would have moved
    // to B instead.
    stroke("tab");
    EXPECT_EQ(focusedName(), "A");
}

TEST_F(FocusTest, AFocusedButtonThatGoesAwayLosesTheFocus) {
    Button* a = nullptr;
    load([&](Scene& s) { a = &button(s, canvas(s), "A", {0, 0}); });
    stroke("tab");
    // Stops here if Tab never focused the button, since the checks for a lost focus would then
    // pass without proving anything.
    ASSERT_EQ(focusedName(), "A");
    a->gameObject().setActive(false);
    engine.step();
    EXPECT_EQ(events().focus().focused(), nullptr);
    EXPECT_FALSE(events().focus().ringShown());
}

TEST_F(FocusTest, AFocusableWidgetGetsThePressWithoutBeingAButton) {
    int presses = 0;
    load([&](Scene& s) {
        GameObject& picture = widget(s, canvas(s), "Picture", {0, 0}, {200, 200});
        // A plain picture is skipped by Tab, so this component alone makes it a stop.
        picture.addComponent<Focusable>();
        picture.addComponent<PressCounter>(&presses);
    });
    stroke("tab");
    EXPECT_EQ(focusedName(), "Picture");
    stroke("space");
    EXPECT_EQ(presses, 1);
}

TEST_F(FocusTest, AShortcutPressesTheTopmostReachableWidgetWithItsKey) {
    Button* under = nullptr;
    Button* over = nullptr;
    Button* disabled = nullptr;
    int clicksUnder = 0;
    int clicksOver = 0;
    bool allowed = true;
    load([&](Scene& s) {
        GameObject& back = canvas(s, "Back", 0);
        under = &button(s, back, "Under", {0, 500});
        KeyShortcut::add(under->gameObject(), {"escape"});
        GameObject& front = canvas(s, "Front", 5);
        // The panel spans -600 to 0 in height, clear of Under at 500. Both buttons are therefore
        // reachable, and only the canvas order decides who gets Escape.
        GameObject& panel = widget(s, front, "Panel", {0, -300}, {800, 600});
        over = &button(s, panel, "Over", {0, 0});
        // The condition reads the local flag by reference, so the test can switch the shortcut off
        // later without touching the widget.
        KeyShortcut::add(over->gameObject(), {"escape", "b"}).when = [&] { return allowed; };
        disabled = &button(s, back, "Disabled", {0, 800});
        disabled->interactable = false;
        KeyShortcut::add(disabled->gameObject(), {"x"});
        under->onClick.addListener([&] { ++clicksUnder; });
        over->onClick.addListener([&] { ++clicksOver; });
    });
    stroke("escape");
    EXPECT_EQ(clicksOver, 1) << "the panel drawn on top takes Escape";
    EXPECT_EQ(clicksUnder, 0);
    stroke("b");
    EXPECT_EQ(clicksOver, 2) << "any of its keys";
    // With Over refusing, the same key falls through to Under on the lower canvas.
    allowed = false;
    stroke("escape");
    EXPECT_EQ(clicksUnder, 1) << "a shortcut that does not answer leaves the key to the next one";
    over->gameObject().parent()->setActive(false);
    stroke("escape");
    EXPECT_EQ(clicksUnder, 2);
    int disabledClicks = 0;
    disabled->onClick.addListener([&] { ++disabledClicks; });
    stroke("x");
    EXPECT_EQ(disabledClicks, 0) << "a disabled button stays disabled for its key";
}

TEST_F(FocusTest, AKeyPressAndReleaseWithinOneFrameClicks) {
    int clicks = 0;
    load([&](Scene& s) {
        Button& b = button(s, canvas(s), "A", {0, 0});
        KeyShortcut::add(b.gameObject(), {"m"});
        b.onClick.addListener([&] { ++clicks; });
    });
    // Both changes are injected before a single step, unlike stroke(), which spends a frame on
    // each. By the time the frame runs the key is already up, so the click must come from the
    // recorded press and release, not from the key's current state.
    Input::injectKey("m", true);
    Input::injectKey("m", false);
    engine.step();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
