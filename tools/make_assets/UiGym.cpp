/*
 * Draws three dance icons in a 256-unit design square, with y growing downward and angles in
 * degrees turning clockwise from the right. Each function sets the design width before it paints,
 * then lays its shapes back to front, so the order of calls decides what covers what.
 */
#include "UiGym.h"

#include "Motifs.h"
#include "Paint.h"
#include "Shape.h"
#include "UiSymbols.h"

#include <cmath>

namespace assetgen::ui {
namespace {

// A curved arrow along an arc of the circle round `centre`, its head at angle a1.
void arcArrow(Canvas& c, Vec2 centre, float r, float a0, float a1, Color colour) {
    // The head is built from two unit vectors at a1: out points away from the centre and along
    // follows rising angles, with s reversing it when the arc runs backwards. For radius 92 round
    // (128, 132) ending at 330, the tip is near (208, 86) and the point lands 30 units on, near
    // (223, 112), so an arrow needs about 18 free degrees past a1.
    const Shape band = Shape::stroke(arcPoints(centre, {r, r}, a0, a1, 24), 16);
    const float rad = a1 * 3.14159265f / 180.0f;
    const Vec2 tip{centre.x + r * std::cos(rad), centre.y + r * std::sin(rad)};
    const Vec2 along{-std::sin(rad), std::cos(rad)};
    const Vec2 out{std::cos(rad), std::sin(rad)};
    const float s = a1 > a0 ? 1.0f : -1.0f;
    const Shape head = Shape::polygon({{tip.x + out.x * 22, tip.y + out.y * 22},
                                       {tip.x + along.x * 30 * s, tip.y + along.y * 30 * s},
                                       {tip.x - out.x * 22, tip.y - out.y * 22}});
    // Joining band and head first gives them one outline, with no ink line where they meet.
    c.sticker(band | head, colour, kInk, kIconInk - 3);
}

} // namespace

void danceSpin(Canvas& c) {
    c.useDesignWidth(256);
    arcArrow(c, {128, 132}, 92, 200, 330, hex(0x41c3ff));
    // The first arrow turned by half a circle: 200 to 330 less 180 is 20 to 150.
    arcArrow(c, {128, 132}, 92, 20, 150, hex(0x41c3ff));
    c.sticker(Shape::star({128, 132}, 62, 28, 5), vertical(0xffe36e, 0xffa928, 70, 194), kInk, kIconInk);
    shine(c, {112, 110}, {10, 6}, 0.7f, -20);
}

void danceHop(Canvas& c) {
    c.useDesignWidth(256);
    // A ball in mid-hop over the dotted trail of its jump, its shadow on the floor below.
    c.sticker(Shape::stroke({{16, 224}, {240, 224}}, 12), hex(0x9aa5b8), kInk, 4);
    c.fill(Shape::ellipse({166, 210}, {40, 9}), hex(0x3b2a3d, 0.3f));
    // Climbs from (30, 214) to about (106, 66), stopping short of the ball, whose left edge is at
    // 120.
    const std::vector<Vec2> trail = arcPoints({118, 214}, {88, 150}, 180, 262, 9);
    for (const Vec2& dot : trail)
        c.sticker(Shape::circle(dot, 8), hex(0xb18bff), kInk, 4);
    c.sticker(Shape::circle({166, 82}, 46), vertical(0x7df28c, 0x2fbf55, 36, 128), kInk, kIconInk);
    shine(c, {150, 64}, {14, 9}, 0.7f, -20);
    for (float x : {128.0f, 166.0f, 204.0f})
        c.sticker(Shape::stroke({{x, 148}, {x, 176}}, 8), hex(0xffffff), kInk, 4);
    c.sticker(sparkle({226, 40}, 20), hex(0xffe36e), kInk, 4);
}

void danceDisco(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::stroke({{128, 8}, {128, 46}}, 8), hex(0x9aa5b8), kInk, 4);
    const Shape ball = Shape::circle({128, 136}, 86);
    c.sticker(ball, radial({104, 108}, 110, hex(0xf4f7ff), hex(0x8e9ab8)), kInk, kIconInk);
    // Mirror tiles: a grid clipped to the ball, a few of them lit.
    for (float y = 60; y < 220; y += 24)
        c.fill(Shape::stroke({{30, y}, {226, y}}, 3) & ball.grown(-4), hex(0x3b2a3d, 0.35f));
    for (float x = 56; x < 210; x += 24)
        c.fill(Shape::stroke({{x, 40}, {x, 230}}, 3) & ball.grown(-4), hex(0x3b2a3d, 0.35f));
    // Each lit centre is the middle of a grid cell: 92 lies between the lines at 80 and 104. An
    // 18-unit tile in the 21-unit gap between 3-unit lines leaves 1.5 on each side. Move the grid
    // and these must move too.
    const Vec2 lit[] = {{92, 96}, {140, 120}, {116, 168}, {164, 72}, {68, 144}};
    const std::uint32_t colours[] = {0xff7ab6, 0x7ad7ff, 0xffe36e, 0x9dff8a, 0xc59bff};
    for (int i = 0; i < 5; ++i)
        c.fill(Shape::roundRect({lit[i].x - 9, lit[i].y - 9, lit[i].x + 9, lit[i].y + 9}, 3) & ball.grown(-4),
               hex(colours[i]));
    shine(c, {98, 96}, {18, 12}, 0.75f, -30);
    c.sticker(sparkle({224, 46}, 20), hex(0xffe36e), kInk, 4);
    c.sticker(sparkle({34, 214}, 16), hex(0x7ad7ff), kInk, 4);
}

} // namespace assetgen::ui
