// What a frame draws again when the window keeps the last one: where moving things were and are,
// and where the triangles over the world differ, in drawing order; the whole frame when in doubt.
#include "platform/desktop/KeptFrame.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 600;
const KeptFrame::Area kWhole{0, 0, kWidth, kHeight};

// Widgets as the UI pass gathers them: each a quad of two triangles in pixels, one texture each.
struct Widget {
    Vec2 min;
    Vec2 max;
    GLuint texture = 1;
    Color color{1.0f};
};

struct Gathered {
    std::vector<BatchVertex> vertices;
    std::vector<SpriteBatch::Range> ranges;
    std::vector<GLuint> fresh;

    explicit Gathered(const std::vector<Widget>& widgets, std::vector<GLuint> made = {})
        : fresh(std::move(made)) {
        for (const Widget& w : widgets) {
            const BatchVertex a{{w.min.x, w.min.y, 0.0f}, {0.0f, 0.0f}, w.color};
            const BatchVertex b{{w.max.x, w.min.y, 0.0f}, {1.0f, 0.0f}, w.color};
            const BatchVertex c{{w.max.x, w.max.y, 0.0f}, {1.0f, 1.0f}, w.color};
            const BatchVertex d{{w.min.x, w.max.y, 0.0f}, {0.0f, 1.0f}, w.color};
            ranges.push_back({w.texture, static_cast<GLsizei>(vertices.size()), 6});
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
    }
    [[nodiscard]] KeptFrame::Overlay overlay() const {
        return {vertices, ranges, glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight)), fresh};
    }
};

KeptFrame::World still() { return {false, {}}; }
KeptFrame::World movingAt(int x0, int y0, int x1, int y1) { return {false, {x0, y0, x1, y1}}; }

// The area holds the pixels from `min` to `max` (a pixel of slack allowed on each side).
bool holds(const KeptFrame::Area& area, Vec2 min, Vec2 max) {
    return area.x0 <= int(min.x) && area.y0 <= int(min.y) && area.x1 >= int(max.x) && area.y1 >= int(max.y) &&
           area.x0 >= int(min.x) - 2 && area.y0 >= int(min.y) - 2 && area.x1 <= int(max.x) + 2 &&
           area.y1 <= int(max.y) + 2;
}

const std::vector<Widget> kHud{
    {{10, 500}, {110, 580}}, {{150, 500}, {250, 580}, 2}, {{300, 20}, {390, 80}, 3}};

TEST(KeptFrameTest, TheFirstFrameAndAnyFrameAfterForgettingIsDrawnWhole) {
    KeptFrame kept;
    const Gathered hud(kHud);
    EXPECT_EQ(kept.change(kWidth, kHeight, still(), hud.overlay()), kWhole);
    EXPECT_TRUE(kept.change(kWidth, kHeight, still(), hud.overlay()).empty()) << "nothing changed";
    kept.forget();
    EXPECT_EQ(kept.change(kWidth, kHeight, still(), hud.overlay()), kWhole);
    EXPECT_EQ(kept.change(kWidth, kHeight + 10, still(), hud.overlay()),
              (KeptFrame::Area{0, 0, kWidth, kHeight + 10}))
        << "a new size";
    EXPECT_EQ(kept.change(kWidth, kHeight + 10, {true, {}}, hud.overlay()),
              (KeptFrame::Area{0, 0, kWidth, kHeight + 10}))
        << "the world changed as a whole";
}

TEST(KeptFrameTest, MovingThingsAreDrawnWhereTheyWereAndWhereTheyAre) {
    KeptFrame kept;
    const Gathered hud(kHud);
    (void)kept.change(kWidth, kHeight, movingAt(100, 100, 150, 160), hud.overlay());
    EXPECT_EQ(kept.change(kWidth, kHeight, movingAt(120, 110, 180, 170), hud.overlay()),
              (KeptFrame::Area{100, 100, 180, 170}));
    EXPECT_EQ(kept.change(kWidth, kHeight, still(), hud.overlay()), (KeptFrame::Area{120, 110, 180, 170}))
        << "the place it left";
    EXPECT_TRUE(kept.change(kWidth, kHeight, still(), hud.overlay()).empty());
    // After a whole frame only what moves then and after is drawn.
    (void)kept.change(kWidth, kHeight, {true, {10, 10, 20, 20}}, hud.overlay());
    EXPECT_EQ(kept.change(kWidth, kHeight, movingAt(30, 30, 40, 40), hud.overlay()),
              (KeptFrame::Area{10, 10, 40, 40}));
}

TEST(KeptFrameTest, ChangedWidgetsAreDrawnWhereTheyWereAndWhereTheyAre) {
    struct Case {
        const char* name;
        std::function<void(std::vector<Widget>&, std::vector<GLuint>&)> change;
        Vec2 min; // what must be drawn again
        Vec2 max;
    };
    const Case cases[] = {
        {"moved", [](auto& w, auto&) { w[1].min.x += 20, w[1].max.x += 20; }, {150, 500}, {270, 580}},
        {"recoloured", [](auto& w, auto&) { w[2].color.a = 0.5f; }, {300, 20}, {390, 80}},
        {"another picture", [](auto& w, auto&) { w[0].texture = 9; }, {10, 500}, {110, 580}},
        {"same name, new pixels", [](auto&, auto& fresh) { fresh.push_back(3); }, {300, 20}, {390, 80}},
        {"added last",
         [](auto& w, auto&) {
             w.push_back({{50, 50}, {60, 70}});
         },
         {50, 50},
         {60, 70}},
        {"taken away last", [](auto& w, auto&) { w.pop_back(); }, {300, 20}, {390, 80}},
        // In drawing order, everything after a removed widget counts as changed.
        {"taken away first", [](auto& w, auto&) { w.erase(w.begin()); }, {10, 20}, {390, 580}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptFrame kept;
        (void)kept.change(kWidth, kHeight, still(), Gathered(kHud).overlay());
        std::vector<Widget> widgets = kHud;
        std::vector<GLuint> fresh;
        c.change(widgets, fresh);
        const KeptFrame::Area area =
            kept.change(kWidth, kHeight, still(), Gathered(widgets, fresh).overlay());
        EXPECT_TRUE(holds(area, c.min, c.max))
            << "got " << area.x0 << "," << area.y0 << " to " << area.x1 << "," << area.y1;
    }
}

} // namespace
} // namespace platform
