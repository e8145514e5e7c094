/*
 * Checks how anchors, pivot, position and size become rects, from a widget's local rect through
 * canvas units to screen pixels under a letterbox. A table of placements covers several window
 * shapes and also maps the result back to the canvas. The remaining tests cover nested and scaled
 * parents, resizing under stretched anchors and the conversion helpers. The tests write the layout
 * fields and read the rects straight afterwards, without stepping the engine, so a rect must
 * always reflect the current fields.
 */
#include "UiFixture.h"
#include "platform/input/Screen.h"

namespace uitest {
namespace {

// The tolerance absorbs float rounding from the letterbox scale and offset.
void expectRect(const Rect& actual, Vec2 min, Vec2 size) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

struct PlacementCase {
    const char* label;
    int screenW, screenH;
    // Per axis, size = (anchorMax - anchorMin) * parent size + sizeDelta. The pivot lands at the
    // anchor point plus anchoredPosition, and min = that point - pivot * size. In "pivotOffCentre"
    // the pivot is at (540, 300), so min is (540 - 0.25 * 400, 300 - 1 * 100) = (440, 200).
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The lower left corner, as y grows upwards, after scaling and adding the bars: for "square",
    // x = 10 * 0.5625 + 236.25 = 241.875.
    Vec2 expectMin, expectSize; // screen pixels
};

// Reference canvas 1080x1920; letterbox scale = min(w/1080, h/1920), centred.
const PlacementCase kPlacements[] = {
    {"centred",
     1080,
     1920,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 200},
     {490, 860},
     {100, 200}},
    {"bottomLeft", 1080, 1920, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
    {"stretchInset", 1080, 1920, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100}, {980, 1720}},
    {"topRight", 1080, 1920, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {870, 1810}, {200, 100}},
    {"topRightHalfSize", 540, 960, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {435, 905}, {100, 50}},
    {"pivotOffCentre",
     1080,
     1920,
     {0.5f, 0},
     {0.5f, 0},
     {0.25f, 1},
     {0, 300},
     {400, 100},
     {440, 200},
     {400, 100}},
    // Square window: scale 0.5625, bars of 236.25 px left and right.
    {"square",
     1080,
     1080,
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {241.875f, 11.25f},
     {56.25f, 28.125f}},
    // Landscape window: scale 0.5625, bars of 656.25 px.
    {"landscape",
     1920,
     1080,
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {200, 100},
     {1145.625f, 1018.125f},
     {112.5f, 56.25f}},
    // Taller than the reference: scale 1, bars of 240 px above and below.
    {"tall",
     1080,
     2400,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 200},
     {490, 1100},
     {100, 200}},
};

class PlacementTest : public UiTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, AnchorsPivotAndSizeGiveTheScreenRect) {
    const PlacementCase& c = GetParam();
    // The window size is set before the scene loads; the fixture's TearDown puts it back, because
    // the screen outlives the test.
    Screen::setSize(c.screenW, c.screenH);
    GameObject* w = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        w = &widget(s, root, "W", c.anchoredPosition, c.sizeDelta);
        RectTransform& r = *w->getComponent<RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
    });
    const RectTransform& r = *w->getComponent<RectTransform>();
    expectRect(r.screenRect(), c.expectMin, c.expectSize);
    // The same mapping turns pointer pixels back into canvas units.
    const Canvas& cv = *r.canvas();
    // The inverse has to take off the bar before dividing by the scale: in "square", (241.875 -
    // 236.25) / 0.5625 gives 10 again.
    const Vec2 back = cv.screenToCanvas(r.screenRect().min);
    EXPECT_NEAR(back.x, r.worldRect().min.x, 1e-3f);
    EXPECT_NEAR(back.y, r.worldRect().min.y, 1e-3f);
}

// The labels become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UiTest, LocalRectIsAroundThePivot) {
    GameObject* w = nullptr;
    load([&](Scene& s) { w = &widget(s, canvas(s), "W", {0, 0}, {100, 50}); });
    RectTransform& r = *w->getComponent<RectTransform>();
    // The pivot is the origin of the local rect, so min = -pivot * size: (-50, -25) for the
    // centre, and (0, -50) once the pivot is the upper left corner.
    expectRect(r.rect(), {-50, -25}, {100, 50});
    r.pivot = Vec2(0.0f, 1.0f);
    expectRect(r.rect(), {0, -50}, {100, 50});
}

TEST_F(UiTest, ChildrenLayOutInTheNearestRectAboveAndFollowItsScale) {
    GameObject *panel = nullptr, *half = nullptr, *throughPlain = nullptr;
    load([&](Scene& s) {
        GameObject& root = canvas(s);
        panel = &widget(s, root, "Panel", {0, 0}, {400, 400});
        half = &widget(s, *panel, "Half", {0, 0}, {0, 0});
        RectTransform& h = *half->getComponent<RectTransform>();
        h.anchorMin = Vec2(0.0f, 0.0f);
        // With a sizeDelta of zero the anchors alone set the size: the full width and lower half
        // of the 400x400 panel, thus 400x200.
        h.anchorMax = Vec2(1.0f, 0.5f);
        // A plain object in between lays nothing out.
        GameObject& plain = s.createObject("Plain", panel);
        // The corner must be measured against the panel, two levels up: the panel's upper right is
        // (740, 1160), and less 50 on both axes that gives (690, 1110).
        throughPlain = &widget(s, plain, "Corner", {0, 0}, {50, 50});
        RectTransform& c = *throughPlain->getComponent<RectTransform>();
        c.anchorMin = c.anchorMax = c.pivot = Vec2(1.0f);
    });
    expectRect(half->getComponent<RectTransform>()->worldRect(), {340, 760}, {400, 200});
    expectRect(throughPlain->getComponent<RectTransform>()->worldRect(), {690, 1110}, {50, 50});

    // Moving the panel's pivot moves it, and its children with it; scaling it scales them about that pivot.
    panel->getComponent<RectTransform>()->pivot = Vec2(0.0f);
    expectRect(half->getComponent<RectTransform>()->worldRect(), {540, 960}, {400, 200});
    panel->transform().setLocalScale(Vec3(2.0f, 0.5f, 1.0f));
    expectRect(panel->getComponent<RectTransform>()->worldRect(), {540, 960}, {800, 200});
    expectRect(half->getComponent<RectTransform>()->worldRect(), {540, 960}, {800, 100});
    // The corner starts (350, 350) from the panel's pivot at (540, 960); scaled by (2, 0.5) that
    // is (700, 175), hence (1240, 1135).
    expectRect(throughPlain->getComponent<RectTransform>()->worldRect(), {1240, 1135}, {100, 25});
}

TEST_F(UiTest, SetSizeAccountsForStretchedAnchors) {
    GameObject* w = nullptr;
    load([&](Scene& s) { w = &widget(s, canvas(s), "Bar", {0, 0}, {0, 80}); });
    RectTransform& r = *w->getComponent<RectTransform>();
    r.anchorMin = Vec2(0.0f, 0.5f);
    r.anchorMax = Vec2(1.0f, 0.5f);
    EXPECT_EQ(r.size(), Vec2(1080, 80));
    r.setSize(Vec2(500, 100));
    // sizeDelta is what is added to the span between the anchors, so reaching a width of 500 over
    // a 1080 span takes -580. The y anchors coincide, so there the delta is the height itself.
    EXPECT_EQ(r.sizeDelta, Vec2(500 - 1080, 100));
    EXPECT_EQ(r.size(), Vec2(500, 100));
}

TEST_F(UiTest, ScreenCentreOfAWidgetAndReferencePixels) {
    Screen::setSize(540, 960);
    GameObject* w = nullptr;
    load([&](Scene& s) { w = &widget(s, canvas(s), "W", {100, -200}, {10, 10}); });
    // The centre is (540 + 100, 960 - 200) = (640, 760) in canvas units, and the half-size window
    // halves it.
    EXPECT_EQ(centreOf(*w), Vec2(320, 380));
    EXPECT_EQ(UiHelpers::referenceToScreen(Vec2(1080, 1920)), Vec2(540, 960));
    EXPECT_EQ(UiHelpers::screenToReference(Vec2(270, 480)), Vec2(540, 960));
    // A plain object has no screen centre without a camera.
    GameObject plain("Plain");
    EXPECT_FALSE(UiHelpers::screenCentreOf(plain).has_value());
}

} // namespace
} // namespace uitest
