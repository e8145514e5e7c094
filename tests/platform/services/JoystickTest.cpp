/*
 * Checks how the on-screen joystick turns drags and keys into horizontal and vertical values and
 * moves its knob to match. Each test builds a small scene with a background and a knob, presses
 * and moves the pointer in screen pixels through the UI fixture, then reads the values and the
 * knob's position in canvas units. The background's half width is the radius that stands for a
 * value of 1.
 */
#include "platform/input/Screen.h"
#include "platform/ui/UiFixture.h"

#include "platform/services/Joystick.h"

namespace uitest {
namespace {

class JoystickTest : public UiTest {
protected:
    Joystick* stick = nullptr;
    RectTransform* knob = nullptr;

    // A 200x200 background at the canvas centre: 100 px of radius at the reference size.
    void build(const std::function<void(Joystick&)>& configure = {}) {
        load([&](Scene& s) {
            GameObject& root = canvas(s);
            GameObject& bg = widget(s, root, "Joystick", {0, 0}, {200, 200});
            knob = widget(s, bg, "Knob", {0, 0}, {80, 80}).getComponent<RectTransform>();
            // The knob is made before the joystick is added and is not assigned here, so the
            // component has to find it among its children.
            stick = &bg.addComponent<Joystick>();
            if (configure) configure(*stick);
        });
    }
    Vec2 centre() const { return centreOf(stick->gameObject()); }
    Vec2 values() const { return {stick->horizontal(), stick->vertical()}; }
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(JoystickTest, DragGivesValuesWithinTheUnitCircleAndTheReleaseResets) {
    build();
    press(centre());
    EXPECT_TRUE(stick->isDragging());
    expectNear(values(), {0, 0});
    moveTo(centre() + Vec2(50, -25));
    expectNear(values(), {0.5f, -0.25f});
    expectNear(knob->anchoredPosition, {50, -25});
    // 300 px is three times the radius, so the value is cut to length 1 and the knob stops at the
    // rim, 100 units out.
    moveTo(centre() + Vec2(-300, 0));
    expectNear(values(), {-1, 0});
    expectNear(knob->anchoredPosition, {-100, 0});
    // (1, 1) has length 1.414, so it is scaled back to the unit circle: 1 / 1.414 = 0.70711 on
    // each axis.
    moveTo(centre() + Vec2(100, 100));
    expectNear(values(), {0.70711f, 0.70711f});
    release();
    EXPECT_FALSE(stick->isDragging());
    expectNear(values(), {0, 0});
    expectNear(knob->anchoredPosition, {0, 0});
}

TEST_F(JoystickTest, RadiusFollowsTheLetterboxedScreen) {
    // Half the reference scale, so the 200 unit background covers 100 px and its radius is 50 px.
    Screen::setSize(540, 960);
    build([](Joystick& j) { j.handleRange = 0.5f; });
    press(centre());
    moveTo(centre() + Vec2(0, 25)); // half of the 50 px radius
    expectNear(values(), {0, 0.5f});
    // handleRange shortens only the knob's travel: 0.5 of the value times 0.5 of the range times
    // 100 units gives 25, while the value stays 0.5.
    expectNear(knob->anchoredPosition, {0, 25}); // canvas units, half range
}

struct SnapCase {
    Vec2 offset; // px from the centre
    Vec2 expected;
};

TEST_F(JoystickTest, SnappingRoundsToEightDirections) {
    build([](Joystick& j) { j.snapX = j.snapY = true; });
    // The change from a straight direction to a diagonal lies between 17 and 31 degrees here.
    // Snapped diagonals are (1, 1) and not cut to the unit circle, and the comparison is exact
    // because snapped values are whole numbers.
    const SnapCase cases[] = {
        {{60, 18}, {1, 0}},  // 17 degrees above the horizontal
        {{60, 36}, {1, 1}},  // 31 degrees
        {{-12, 60}, {0, 1}}, // 11 degrees off the vertical
        {{-50, -50}, {-1, -1}}, {{0, 0}, {0, 0}},
    };
    press(centre());
    for (const SnapCase& c : cases) {
        moveTo(centre() + c.offset);
        EXPECT_EQ(values(), c.expected) << c.offset.x << "," << c.offset.y;
    }
    release();
}

TEST_F(JoystickTest, DeadZoneAndAxisOptions) {
    build([](Joystick& j) {
        j.deadZone = 0.2f;
        j.axisOptions = Joystick::AxisOptions::Horizontal;
    });
    press(centre());
    // About 15.8 px from the centre, or 0.158 of the radius, which is inside the dead zone of 0.2.
    moveTo(centre() + Vec2(15, 5));
    expectNear(values(), {0, 0});
    moveTo(centre() + Vec2(30, 80));
    // Beyond the dead zone the value is not rescaled: 30 px still gives 0.3. The vertical part is
    // dropped by the axis option.
    expectNear(values(), {0.3f, 0});
    stick->axisOptions = Joystick::AxisOptions::Vertical;
    // Moves to the same point again so that the new axis option is applied to the running drag.
    moveTo(centre() + Vec2(30, 80));
    expectNear(values(), {0, 0.8f});
    release();
}

TEST_F(JoystickTest, KeysDriveItUntilHidden) {
    build();
    Input::injectKey("d", true);
    Input::injectKey("up", true);
    engine.step();
    // Two keys at once would give (1, 1); like a drag, they are cut to length 1.
    expectNear(values(), {0.70711f, 0.70711f});
    expectNear(knob->anchoredPosition, {70.71068f, 70.71068f});
    stick->hide();
    EXPECT_FALSE(stick->isShown());
    // Both keys are still held, so hiding has to clear the values by itself.
    expectNear(values(), {0, 0});
    stick->show();
    Input::injectKey("up", false);
    engine.step();
    // The "d" key was never released, so it drives the stick again once it is shown.
    expectNear(values(), {1, 0});
}

TEST_F(JoystickTest, HidingWhileDraggedLetsGo) {
    build();
    press(centre());
    moveTo(centre() + Vec2(80, 0));
    stick->hide();
    stick->show();
    EXPECT_FALSE(stick->isDragging());
    expectNear(values(), {0, 0});
    moveTo(centre() + Vec2(40, 0));
    expectNear(values(), {0, 0}); // the old press does not come back
    release();
}

TEST_F(JoystickTest, ACopyMovesItsOwnKnob) {
    build();
    GameObject& copy = instantiate(stick->gameObject(), stick->gameObject().parent());
    RectTransform& copyKnob = *copy.child(0)->getComponent<RectTransform>();
    Joystick& copied = *copy.getComponent<Joystick>();
    // Copying must point the knob reference at the copy's own child; otherwise dragging the copy
    // would move the original's knob, which the last checks rule out.
    EXPECT_EQ(copied.knob.get(), &copyKnob);
    press(centreOf(copy));
    moveTo(centreOf(copy) + Vec2(-50, 0));
    EXPECT_FLOAT_EQ(copied.horizontal(), -0.5f);
    EXPECT_FLOAT_EQ(copyKnob.anchoredPosition.x, -50.0f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.0f);
    release();
}

} // namespace
} // namespace uitest
