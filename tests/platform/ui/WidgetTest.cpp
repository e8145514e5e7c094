/*
 * Checks the Image and Slider widgets. The Image tests need no engine or scene: they set fields on
 * a bare component and examine the polygon or rect it computes. The Slider tests load a scene,
 * then drive the value both from code and through injected pointer input, watching the value, the
 * change event and the anchors of the fill rect together. Slider positions are given in pixels,
 * which equal canvas units at the default window size.
 */
#include "UiFixture.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <limits>

namespace uitest {
namespace {

TEST(ImageTest, FillAmountClampsToZeroOne) {
    struct Case {
        float in, out;
    };
    // NaN compares false with both bounds, so an ordinary clamp could let it through; it has to
    // end up as 0.
    const Case cases[] = {{0.25f, 0.25f},
                          {-0.5f, 0.0f},
                          {1.5f, 1.0f},
                          {0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    Image image;
    for (const Case& c : cases) {
        image.setFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << "input " << c.in;
    }
}

// The area of a fan polygon, to check how much of the rect a fill shows.
float fanArea(const std::vector<Vec2>& p) {
    // The shoelace sum gives twice the signed area; the sign depends on the winding, so it is
    // dropped at the end. An empty polygon gives 0.
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        // The modulo joins the last vertex back to the first.
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

TEST(ImageTest, FillShapeCoversTheFilledFraction) {
    Image image;
    image.type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    // Between the eighths, area is not proportional to angle: a 22.5-degree sweep covers about
    // 0.052 of the square, not 0.0625. Other radial amounts would therefore fail the area check.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.3f},
        {Image::FillMethod::Horizontal, Image::Right, 0.7f},
        {Image::FillMethod::Vertical, Image::Bottom, 0.5f},
        {Image::FillMethod::Radial360, Image::RadialTop, 0.375f},
        {Image::FillMethod::Radial360, Image::RadialBottom, 0.625f},
        {Image::FillMethod::Radial360, Image::RadialLeft, 1.0f},
    };
    // Radial amounts in eighths: each 45-degree sweep of a square covers an eighth of it.
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.setFillAmount(c.amount);
        const std::vector<Vec2> shape = image.fillShape();
        EXPECT_NEAR(fanArea(shape), c.amount, 1e-4f) << static_cast<int>(c.method) << " amount " << c.amount;
        for (const Vec2& v : shape) {
            // The shape is in fractions of the rect, and the area alone would not reveal a polygon
            // that sticks out of it.
            EXPECT_GE(std::min(v.x, v.y), 0.0f);
            EXPECT_LE(std::max(v.x, v.y), 1.0f);
        }
    }
    // Right origin fills from the right edge.
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::Right;
    image.setFillAmount(0.25f);
    // A quarter filled from the right spans x 0.75..1, and the first vertex is expected on its
    // inner edge.
    EXPECT_FLOAT_EQ(image.fillShape()[0].x, 0.75f);
    image.setFillAmount(0.0f);
    EXPECT_TRUE(image.fillShape().empty());
    image.type = Image::Type::Simple;
    // The amount is still 0 from the step above, yet the whole square must come back.
    EXPECT_NEAR(fanArea(image.fillShape()), 1.0f, 1e-6f) << "a simple image ignores the fill";
}

TEST(ImageTest, RadialFillTurnsTheChosenWay) {
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::RadialTop;
    image.setFillAmount(0.25f);
    // From the top, a clockwise quarter covers the upper right; counter-clockwise the upper left.
    auto meanX = [&] {
        float x = 0.0f;
        for (const Vec2& v : image.fillShape())
            x += v.x;
        // The mean of the vertices is enough to tell the sides apart. An empty shape would give
        // 0/0, a NaN that fails both comparisons.
        return x / static_cast<float>(image.fillShape().size());
    };
    EXPECT_GT(meanX(), 0.5f);
    image.fillClockwise = false;
    EXPECT_LT(meanX(), 0.5f);
}

TEST(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image image;
    const Rect rect{{10, 20}, {100, 100}};
    image.sprite = Sprite::fromTexture(Texture::filled(200, 100, Color(1.0f), "wide"));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.drawnRect(rect), rect) << "only when asked";
    image.preserveAspect = true;
    // At an aspect of 2 the full width of 100 allows a height of 50; the spare 50 is split evenly,
    // so y starts at 20 + 25 = 45.
    EXPECT_EQ(image.drawnRect(rect), (Rect{{10, 45}, {100, 50}}));
    image.sprite = nullptr;
    EXPECT_EQ(image.drawnRect(rect), rect) << "a flat colour has no aspect";
}

class SliderTest : public UiTest {
protected:
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    int changes = 0;

    void SetUp() override {
        load([&](Scene& s) {
            GameObject& root = canvas(s);
            GameObject& o = widget(s, root, "Weight", {0, 0}, {1000, 60}); // x 40..1040
            slider = &o.addComponent<Slider>();
            slider->minValue = 0;
            slider->maxValue = 50;
            // The rect is 1000 px wide for 50 whole steps, so one step is 20 px.
            slider->wholeNumbers = true;
            fill = widget(s, o, "Fill", {0, 0}, {0, 0}).getComponent<RectTransform>();
            slider->fillRect = fill;
            slider->onValueChanged.addListener([this] { ++changes; });
        });
    }
    static Vec2 atX(float x) { return Vec2(x, 960); }
};

TEST_F(SliderTest, CodeSetsClampedAndRoundedValues) {
    struct Case {
        float in, out;
    };
    // The order matters for the event count: 80 and 49.6 both end at 50, but the 0 between them
    // makes each of the four calls a real change.
    for (const Case& c : {Case{20.4f, 20}, Case{80, 50}, Case{-3, 0}, Case{49.6f, 50}}) {
        slider->setValue(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in;
    }
    EXPECT_EQ(changes, 4);
    slider->setValue(50);
    EXPECT_EQ(changes, 4) << "no change, no event";
    slider->setValueWithoutNotify(10);
    EXPECT_EQ(changes, 4);
    // The silent setter still has to move the fill: 10 of 50 is 0.2.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.2f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.0f);
}

TEST_F(SliderTest, DraggingAlongItsRectSetsTheValue) {
    press(atX(540));
    EXPECT_EQ(slider->value(), 25);
    // Pixel 940 lies (940 - 40) / 1000 = 0.9 along the rect, and 0.9 * 50 = 45.
    moveTo(atX(1040 - 100));
    EXPECT_EQ(slider->value(), 45);
    moveTo(atX(2000));
    EXPECT_EQ(slider->value(), 50);
    moveTo(atX(-500)); // held: the drag goes on outside the rect
    EXPECT_EQ(slider->value(), 0);
    release();
    moveTo(atX(540));
    EXPECT_EQ(slider->value(), 0) << "no drag after the release";
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.0f);
}

TEST_F(SliderTest, DirectionAndInteractable) {
    slider->direction = Slider::Direction::RightToLeft;
    tap(atX(40 + 100));
    // Pixel 140 is 0.1 from the left, which counts as 0.9 from the right, hence 45. The fill then
    // hangs from the right edge, with anchors 0.1 to 1.
    EXPECT_EQ(slider->value(), 45);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
    slider->interactable = false;
    tap(atX(540));
    EXPECT_EQ(slider->value(), 45);
}

} // namespace
} // namespace uitest
