/*
 * Paints the dog faces, game icons, title logo and loading background, one whole picture per
 * function, on the canvas handed in. Shapes are composited in call order, so each picture is built
 * back to front and later pieces hide the joins of earlier ones. The faces and icons first set a
 * 256-unit design width and so scale with the canvas, while the logo and background use plain
 * pixel coordinates laid out for a width of 1024 and for 540 by 960. Nothing is kept between
 * calls.
 */
#include "Motifs.h"
#include "Rng.h"
#include "StrokeFont.h"
#include "UiPictures.h"
#include "UiSymbols.h"

#include <cmath>
#include <numbers>

namespace assetgen::ui {
namespace {

// A glossy dark dog eye.
void dogEye(Canvas& c, Vec2 at, Vec2 r) {
    // The gradient is centred below the middle, so the lighter brown sits low, opposite the main
    // highlight. With r = {23, 23} the centre drops 6.9 and the blend ends at 27.6, so the darkest
    // tone is reached only near the top rim.
    c.sticker(Shape::ellipse(at, r),
              radial({at.x, at.y + r.y * 0.3f}, r.x * 1.2f, hex(0x5a3a2a), hex(0x1e1414)), kInk, 4);
    // Both highlights take their radius from r.x alone, which keeps them round in an oval eye.
    c.fill(Shape::circle({at.x - r.x * 0.35f, at.y - r.y * 0.38f}, r.x * 0.3f), hex(0xffffff));
    c.fill(Shape::circle({at.x + r.x * 0.3f, at.y + r.y * 0.25f}, r.x * 0.13f), hex(0xffffff, 0.8f));
}

// Up arrow with rounded corners.
Shape upArrow(Vec2 tip, float s) {
    // Maps arrow coordinates, with the tip at the origin and y running down, to canvas units.
    const auto P = [&](float x, float y) { return Vec2{tip.x + x * s, tip.y + y * s}; };
    // Growing the polygon rounds its corners but also pushes every side out by 8 * s. With the tip
    // at y = 14 and s = 1, the arrow spans about y = 6 to 108.
    return Shape::polygon({P(0, 0), P(50, 50), P(22, 50), P(22, 86), P(-22, 86), P(-22, 50), P(-50, 50)})
        .grown(8 * s);
}

} // namespace

void facePug(Canvas& c) {
    // Scaling applies only to what is drawn afterwards, so this has to come first. A 512-pixel
    // canvas gives two pixels per unit.
    c.useDesignWidth(256);
    // The control points pair up about x = 128 (196 with 60, 232 with 24), so moving one means
    // moving its partner to keep the face symmetric.
    const Shape head = Shape::blob({{128, 44},
                                    {196, 56},
                                    {232, 118},
                                    {222, 188},
                                    {176, 228},
                                    {128, 236},
                                    {80, 228},
                                    {34, 188},
                                    {24, 118},
                                    {60, 56}});
    c.sticker(head, vertical(0xf5d6ae, 0xdcaa78, 44, 236), kInk, kOutline);
    // Soft ears folded forward over the top corners of the head.
    const std::vector<Vec2> ear{{20, 66}, {58, 40}, {96, 52}, {84, 84}, {52, 112}, {24, 104}};
    c.sticker(Shape::blob(ear), vertical(0x4a3c3a, 0x2e2424, 40, 112), kInk, kOutline - 2);
    c.sticker(Shape::blob(mirrored(ear, 128)), vertical(0x4a3c3a, 0x2e2424, 40, 112), kInk, kOutline - 2);
    // Two forehead wrinkles, y being the height of the arc's middle and w half its width. For y =
    // 70 the ends lie at 76 and the control point at 64, which puts the middle at 70.
    for (const auto& [y, w] : {std::pair{70.0f, 30.0f}, std::pair{84.0f, 20.0f}})
        c.fill(Shape::stroke(curvePoints({128 - w, y + 6}, {128, y - 6}, {128 + w, y + 6}), 5),
               hex(0xc4905f));
    // The black mask: muzzle and the shadows round the eyes.
    const Shape mask = Shape::ellipse({128, 178}, {66, 50});
    c.fill(Shape::ellipse({84, 124}, {34, 30}) & head, hex(0x6b5040, 0.4f), 10);
    c.fill(Shape::ellipse({172, 124}, {34, 30}) & head, hex(0x6b5040, 0.4f), 10);
    // Painted after the eye shadows, so the muzzle covers their lower inner parts.
    c.fill(mask, vertical(0x54463f, 0x2e2424, 124, 228));
    c.fill(Shape::stroke(curvePoints({86, 150}, {128, 132}, {170, 150}), 5) & mask, hex(0x6d5d56));
    dogEye(c, {84, 122}, {23, 23});
    dogEye(c, {172, 122}, {23, 23});
    c.fill(Shape::ellipse({128, 158}, {23, 15}), hex(0x171112));
    shine(c, {120, 152}, {8, 4}, 0.6f);
    const Color line = hex(0x7a6a64);
    c.fill(Shape::stroke({{128, 172}, {128, 184}}, 4), line);
    // The large rectangle keeps only what lies below y = 192, giving the tongue a flat top; the
    // outline then follows the cut shape.
    c.sticker(Shape::ellipse({128, 204}, {14, 13}) &
                  Shape::polygon({{0, 192}, {256, 192}, {256, 256}, {0, 256}}),
              hex(0xff7f9a), kInk, 3);
    c.fill(Shape::stroke(curvePoints({128, 184}, {114, 198}, {100, 188}), 4), line);
    c.fill(Shape::stroke(curvePoints({128, 184}, {142, 198}, {156, 188}), 4), line);
}

void faceShiba(Canvas& c) {
    c.useDesignWidth(256);
    const std::vector<Vec2> ear{{42, 118}, {56, 24}, {120, 74}};
    const std::vector<Vec2> inner{{62, 98}, {66, 48}, {102, 76}};
    // The ears go down before the head, which then covers their bases. mirrored works on its own
    // copy of the points, so the left ear's lists stay intact for reuse.
    for (bool right : {false, true}) {
        const Shape outer = Shape::polygon(right ? mirrored(ear, 128) : ear).grown(9);
        c.sticker(outer, vertical(0xf6b15e, 0xe58e34, 20, 120), kInk, kOutline);
        c.fill(Shape::polygon(right ? mirrored(inner, 128) : inner).grown(4), hex(0xffe1c2));
    }
    const Shape head = Shape::blob({{128, 52},
                                    {190, 62},
                                    {228, 118},
                                    {222, 178},
                                    {182, 222},
                                    {128, 234},
                                    {74, 222},
                                    {34, 178},
                                    {28, 118},
                                    {66, 62}});
    c.sticker(head, vertical(0xf8b663, 0xe48a30, 52, 234), kInk, kOutline);
    // The side ellipses spill over the lower curve of the head, so the patch is clipped to it.
    // Shrinking the head by 1 keeps the white off the ink outline already drawn.
    const Shape cheeks = (Shape::ellipse({90, 186}, {54, 40}) | Shape::ellipse({166, 186}, {54, 40}) |
                          Shape::ellipse({128, 170}, {30, 36})) &
                         head.grown(-1);
    c.fill(cheeks, vertical(0xfffaf2, 0xf7e8d6, 140, 234));
    c.fill(Shape::ellipse({92, 100}, {12, 8}), hex(0xfff4e6));
    c.fill(Shape::ellipse({164, 100}, {12, 8}), hex(0xfff4e6));
    dogEye(c, {94, 130}, {15, 14});
    dogEye(c, {162, 130}, {15, 14});
    c.fill(Shape::ellipse({70, 168}, {13, 8}), hex(0xff8a8a, 0.4f), 5);
    c.fill(Shape::ellipse({186, 168}, {13, 8}), hex(0xff8a8a, 0.4f), 5);
    c.fill(Shape::ellipse({128, 160}, {17, 12}), hex(0x1e1618));
    shine(c, {122, 155}, {6, 3}, 0.6f);
    c.fill(Shape::stroke({{128, 170}, {128, 180}}, 4.5f), kInk);
    c.fill(Shape::stroke(curvePoints({128, 180}, {116, 194}, {104, 184}), 4.5f), kInk);
    c.fill(Shape::stroke(curvePoints({128, 180}, {140, 194}, {152, 184}), 4.5f), kInk);
}

void gameFlappy(Canvas& c) {
    c.useDesignWidth(256);
    for (float y : {100.0f, 132.0f, 164.0f})
        c.fill(Shape::stroke({{14, y}, {44, y}}, 8), hex(0xffffff, 0.9f));
    const Shape body = Shape::circle({124, 134}, 74);
    c.sticker(body, vertical(0xffe36e, 0xffb21f, 60, 208), kInk, kOutline);
    c.fill(Shape::ellipse({128, 170}, {50, 30}) & body, hex(0xfff3c0));
    // The beak starts inside the body, whose right edge is at x = 198, so no gap shows between
    // them.
    c.sticker(Shape::polygon({{180, 128}, {230, 142}, {180, 160}}).grown(5), hex(0xff8c2a), kInk, 5);
    // Turning about the wing's own centre tilts it without moving it; the negative angle lifts its
    // right end.
    c.sticker(Shape::ellipse({88, 140}, {36, 22}).rotated({88, 140}, -24),
              vertical(0xfffbe8, 0xffd98a, 118, 162), kInk, 5);
    cartoonEye(c, {152, 104}, 20, {0.4f, 0});
}

void gameJump(Canvas& c) {
    c.useDesignWidth(256);
    std::vector<Vec2> coil;
    // Zigzags upward from y = 236 to 158 in steps of 13. The last point lies behind the platform
    // drawn next, whose lower edge is at 160, so the spring looks attached.
    for (int i = 0; i <= 6; ++i)
        coil.push_back({i % 2 == 0 ? 92.0f : 164.0f, 236.0f - 13.0f * static_cast<float>(i)});
    c.sticker(Shape::stroke(coil, 12), hex(0xb8c2d2), kInk, 5);
    c.sticker(Shape::roundRect({56, 134, 200, 160}, 12), vertical(0x7ee07a, 0x3cb44a, 134, 160), kInk,
              kOutline);
    c.sticker(upArrow({128, 14}, 1.0f), vertical(0xffd65e, 0xff9a2e, 14, 100), kInk, kOutline);
}

void gameRun(Canvas& c) {
    c.useDesignWidth(256);
    // Each speed line is shorter than the one above: the right ends fall at x = 50, 40 and 30.
    for (float y : {120.0f, 150.0f, 180.0f})
        c.fill(Shape::stroke({{10, y}, {50 - (y - 120) / 3, y}}, 9), kInk);
    const Shape upper =
        Shape::blob({{58, 178}, {70, 112}, {112, 98}, {140, 124}, {196, 140}, {234, 172}, {140, 182}});
    c.sticker(upper, vertical(0xff7a7a, 0xe0404a, 98, 182), kInk, kOutline);
    // The sole begins at y = 172, above the lowest part of the upper at 182, and so hides the
    // join.
    c.sticker(Shape::roundRect({52, 172, 238, 200}, 13), solid(hex(0xffffff)), kInk, kOutline);
    // Laces follow the slope of the shoe, dropping 10 units for every 20 to the right: they start
    // at y = 118, 128 and 138.
    for (float x : {104.0f, 124.0f, 144.0f})
        c.fill(Shape::stroke({{x, 118 + (x - 104) / 2}, {x + 14, 130 + (x - 104) / 2}}, 6), hex(0xffffff));
    c.fill(Shape::stroke({{60, 186}, {230, 186}}, 4), hex(0xd5dae3));
    shine(c, {88, 130}, {12, 22}, 0.4f, 30);
}

void gameTrain(Canvas& c) {
    c.useDesignWidth(256);
    for (const auto& [at, r] : {std::pair{Vec2{196, 44}, 16.0f}, std::pair{Vec2{222, 22}, 11.0f}})
        c.sticker(Shape::circle(at, r), hex(0xe9edf3), kInk, 5);
    // From here each part overlaps the one before: the boiler covers the chimney's foot, the cab
    // covers the boiler's left end, and the roof covers the cab's top edge.
    c.sticker(Shape::roundRect({174, 62, 204, 116}, 8), hex(0x4b4b5a), kInk, kOutline);
    c.sticker(Shape::roundRect({104, 108, 226, 196}, 28), vertical(0x6cb8ff, 0x3a86f0, 108, 196), kInk,
              kOutline);
    c.sticker(Shape::roundRect({30, 64, 122, 196}, 14), vertical(0xff7a7a, 0xe0404a, 64, 196), kInk,
              kOutline);
    c.sticker(Shape::roundRect({22, 50, 130, 72}, 8), hex(0x4b4b5a), kInk, 6);
    c.sticker(Shape::roundRect({50, 88, 102, 132}, 8), hex(0xcfeeff), kInk, 5);
    for (const auto& [x, r] : {std::pair{72.0f, 28.0f}, std::pair{150.0f, 22.0f}, std::pair{200.0f, 22.0f}}) {
        c.sticker(Shape::circle({x, 214 - (28 - r)}, r), hex(0x4b4b5a), kInk, 6);
        c.fill(Shape::circle({x, 214 - (28 - r)}, r * 0.35f), hex(0xffc93c));
    }
    shine(c, {150, 128}, {34, 8}, 0.5f);
}

void gameHide(Canvas& c) {
    c.useDesignWidth(256);
    // Drawn first so that the rim covers the handle's inner end.
    c.sticker(Shape::stroke({{158, 158}, {222, 222}}, 32), vertical(0xc98a52, 0x8f5a2e, 150, 230), kInk,
              kOutline);
    const Shape lens = Shape::circle({106, 106}, 72);
    // Three nested discs make the rim, largest first: ink at radius 93, metal at 86, glass at 72.
    // In another order the larger discs would hide the smaller.
    c.fill(lens.grown(kOutline + 14), kInk);
    c.fill(lens.grown(14), vertical(0xdfe4ec, 0x9aa5b8, 20, 190));
    c.fill(lens, hex(0xdff3ff));
    c.fill(pawPrint({106, 112}, 80), hex(0xe58e34));
    shine(c, {76, 72}, {22, 12}, 0.7f, -40);
}

void logo(Canvas& c) {
    // A little house with a paw print on its wall, and the title underneath.
    c.fill(Shape::roundRect({580, 46, 616, 120}, 8).grown(kOutline + 3), kInk);
    // Together with the ink fill above, this gives the same 10-pixel outline as the walls and
    // roof. The roof is painted later and hides the chimney's lower end.
    c.fill(Shape::roundRect({580, 46, 616, 120}, 8), hex(0xb5763a));
    const Shape walls = Shape::roundRect({392, 130, 632, 272}, 18);
    c.sticker(walls, vertical(0xfff6e6, 0xf6dcb6, 130, 272), kInk, 10);
    const Shape roof = Shape::polygon({{512, 40}, {676, 156}, {348, 156}}).grown(14);
    // The gradient runs from 26 to 170 because growing by 14 extends the corners at y = 40 and
    // 156.
    c.sticker(roof, vertical(0xff8a6a, 0xe8503f, 26, 170), kInk, 10);
    shine(c, {470, 92}, {40, 8}, 0.45f, -35);
    c.fill(pawPrint({512, 222}, 92), hex(0xe58e34));

    const StrokeFont font(112, 30);
    const float width = font.width("PAWHOUSE");
    const Vec2 origin{(1024 - width) / 2, 300};
    const Shape title = font.word("PAWHOUSE", origin);
    // Colours change just past the width of the first three letters, so this text must stay a
    // prefix of the title.
    const float split = origin.x + font.width("PAW") + 4;
    // Both gradients span the letters, from the origin's y of 300 down by the font height of 112.
    const Paint warm = vertical(0xffc15a, 0xff7a1f, 300, 412);
    const Paint cool = vertical(0x6fe3d3, 0x1fa89a, 300, 412);
    c.fill(title.moved({0, 10}).grown(14), hex(0x2a1d2b, 0.3f), 6);
    c.fill(title.grown(14), kInk);
    // The title is one shape, so the paint picks the colour by x. Capturing by value gives the
    // paint its own copies of both gradients and the split.
    c.fill(title, [=](Vec2 p) { return p.x < split ? warm(p) : cool(p); });
    // Shrinking by 8 per side thins the 30-pixel strokes to 14. Subtracting a copy moved right and
    // down leaves only a sliver along the upper left edges as a shine.
    const Shape inner = title.grown(-8);
    c.fill(inner - inner.moved({4, 8}), hex(0xffffff, 0.55f));
}

void backgroundLoading(Canvas& c) {
    // Overshoots the 540 by 960 picture by 10 on each side, so the softened edge falls outside it
    // and the borders stay opaque.
    c.fill(Shape::roundRect({-10, -10, 550, 970}, 0), vertical(0xfff1d8, 0xffc6d8, 0, 960));
    Rng rng(0x9A55);
    // Each glow draws three numbers from the generator before the paws start, so changing this
    // count also rearranges the paws.
    for (int i = 0; i < 14; ++i) { // soft round glows
        const Vec2 at{static_cast<float>(rng.range(0, 540)), static_cast<float>(rng.range(0, 960))};
        c.fill(Shape::circle(at, static_cast<float>(rng.range(30, 90))), hex(0xffffff, 0.18f), 40);
    }
    for (int i = 0; i < 10; ++i) { // scattered faint paws
        const Vec2 at{static_cast<float>(rng.range(30, 510)), static_cast<float>(rng.range(30, 930))};
        c.fill(pawPrint(at, static_cast<float>(rng.range(36, 70)), static_cast<float>(rng.range(-40, 40))),
               hex(0xffffff, 0.22f));
    }
    // A trail of footsteps wandering up the screen.
    constexpr int kSteps = 12;
    for (int i = 0; i < kSteps; ++i) {
        // Runs from exactly 0 to exactly 1, which needs kSteps to be at least 2.
        const float t = static_cast<float>(i) / (kSteps - 1);
        // The trail climbs from (120, 900) to (420, 60), swaying up to 70 pixels either side of
        // the straight line.
        const float x = 120 + 300 * t + 70 * std::sin(t * std::numbers::pi_v<float> * 2);
        const float y = 900 - 840 * t;
        // Direction of travel, from the derivatives of y and x by t; changing either path formula
        // means changing this too. At t = 0 it is atan2(-840, 739.8), about -48.6 degrees.
        const float heading = std::atan2(-840.0f, 300 + 140 * std::numbers::pi_v<float> *
                                                            std::cos(t * std::numbers::pi_v<float> * 2));
        const float side = i % 2 == 0 ? -24.0f : 24.0f;
        // Steps sideways at right angles to the heading, so even prints land left of the path and
        // odd ones right.
        const Vec2 at{x - std::sin(heading) * side, y + std::cos(heading) * side};
        // Straight up is a heading of -90 degrees, so adding 90 leaves such a print unturned; the
        // first print is turned about 41 degrees clockwise.
        c.fill(pawPrint(at, 52, heading * 180 / std::numbers::pi_v<float> + 90), hex(0xe58e5a, 0.28f));
    }
}

} // namespace assetgen::ui
