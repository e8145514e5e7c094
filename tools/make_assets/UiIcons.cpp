/*
 * Draws the square interface icons, from the game pad to the dumb-bell, as layers of simple shapes
 * in a 256-unit design square with y growing downward. An icon sets that design width first and
 * then paints back to front, so a later layer hides the edges and joints of an earlier one. The
 * cart and the bubble are building blocks that take a position and a size and leave the design
 * width to their caller. On and off pairs share their geometry, either through one helper with a
 * flag or by repeating the same outline, so that swapping them does not shift the picture.
 */
#include "Motifs.h"
#include "UiPictures.h"
#include "UiSymbols.h"

#include <cmath>
#include <utility>

namespace assetgen::ui {
namespace {

// The outline shared by the full and the empty star. The centre is at 138 and not 128 because an
// upright five-pointed star reaches 98 above its centre but only about 79 below it; with the
// growth of 10 it spans roughly 30 to 227, which is nearly centred.
Shape fiveStar() { return Shape::star({128, 138}, 98, 44, 5).grown(10); }

void microphone(Canvas& c, bool on) {
    c.useDesignWidth(256);
    const Color metal = on ? hex(0x9aa7bd) : hex(0xb9bec8);
    const Shape head = Shape::roundRect({86, 20, 170, 150}, 42);
    // The cradle and stem are painted in two passes, all ink first and the colour after the base.
    // Inking them one by one would draw a line across the joint at y 184, where the arc's lowest
    // point (118 + 66) meets the stem.
    c.fill(Shape::stroke(arcPoints({128, 118}, {66, 66}, 0, 180, 24), 14).grown(kIconInk - 2), kInk);
    c.fill(Shape::stroke({{128, 184}, {128, 214}}, 14).grown(kIconInk - 2), kInk);
    c.sticker(Shape::roundRect({80, 206, 176, 232}, 12), solid(on ? hex(0x5b6b85) : hex(0x8d93a0)), kInk,
              kIconInk - 2);
    c.fill(Shape::stroke(arcPoints({128, 118}, {66, 66}, 0, 180, 24), 14),
           on ? hex(0x5b6b85) : hex(0x8d93a0));
    c.fill(Shape::stroke({{128, 184}, {128, 214}}, 14), on ? hex(0x5b6b85) : hex(0x8d93a0));
    c.sticker(head, linear({86, 0}, mix(metal, hex(0xffffff), 0.35f), {170, 0}, metal), kInk, kIconInk);
    // Five grille lines, at y 52 to 124. Clipping to the shrunken head keeps them off its ink and
    // inside its rounded lower corners.
    for (float y = 52; y < 140; y += 18)
        c.fill(Shape::stroke({{96, y}, {160, y}}, 5) & head.grown(-8), hex(0x3b2a3d, 0.35f));
    shine(c, {106, 58}, {8, 22}, 0.6f);
    if (on) {
        // Two waves a side, mirrored about x 128: the centres 170 and 86 are both 42 away, and -40
        // to 40 on the right becomes 140 to 220 on the left. The ink under each wave is 3 wider
        // all round, so it has to come before the green.
        for (float r : {30.0f, 52.0f}) {
            c.fill(Shape::stroke(arcPoints({170, 84}, {r, r}, -40, 40, 12), 9).grown(3), kInk);
            c.fill(Shape::stroke(arcPoints({170, 84}, {r, r}, -40, 40, 12), 9), hex(0x4cd964));
            c.fill(Shape::stroke(arcPoints({86, 84}, {r, r}, 140, 220, 12), 9).grown(3), kInk);
            c.fill(Shape::stroke(arcPoints({86, 84}, {r, r}, 140, 220, 12), 9), hex(0x4cd964));
        }
    } else {
        // Drawn last so that the slash crosses every other part.
        c.sticker(Shape::stroke({{44, 40}, {212, 208}}, 20), hex(0xff4b55), kInk, 6);
    }
}

// A loudspeaker: waves in front of it when on, a red cross when off.
void speaker(Canvas& c, bool on) {
    c.useDesignWidth(256);
    const Color body = on ? hex(0x5b6b85) : hex(0x8d93a0);
    // Narrow at the box and wide at the mouth. Its left edge, 96 less the growth of 6, lies inside
    // the box that ends at 104, so no gap can show between them.
    const Shape cone = Shape::polygon({{96, 98}, {150, 50}, {150, 206}, {96, 158}}).grown(6);
    c.sticker(Shape::roundRect({38, 94, 104, 162}, 12), body, kInk, kIconInk);
    c.sticker(cone, linear({96, 0}, mix(body, hex(0xffffff), 0.35f), {150, 0}, body), kInk, kIconInk);
    shine(c, {124, 96}, {6, 18}, 0.5f);
    if (on) {
        // The waves are centred at x 158, just past the cone's mouth at 150 + 6, so they seem to
        // leave it.
        for (float r : {34.0f, 62.0f}) {
            c.fill(Shape::stroke(arcPoints({158, 128}, {r, r}, -45, 45, 12), 11).grown(3), kInk);
            c.fill(Shape::stroke(arcPoints({158, 128}, {r, r}, -45, 45, 12), 11), hex(0x4cd964));
        }
    } else {
        for (const auto& [a, b] : {std::pair<Vec2, Vec2>{{172, 96}, {232, 160}}, {{172, 160}, {232, 96}}})
            c.sticker(Shape::stroke({a, b}, 18), hex(0xff4b55), kInk, 6);
    }
}

} // namespace

void cartSymbol(Canvas& c, Vec2 centre, float k) {
    // Maps a point of the 256-unit drawing to the canvas: the middle (128, 128) lands on centre
    // and distances shrink by k. With centre (100, 60) and k 0.5, P(58, 74) is (65, 33); shop
    // passes (128, 128) and 1, which changes nothing. Widths, radii and growths do not go through
    // P, so each needs its own factor k.
    const auto P = [&](float x, float y) { return Vec2{centre.x + (x - 128) * k, centre.y + (y - 128) * k}; };
    const float ink = kIconInk * k * 1.4f;
    const Shape basket = Shape::polygon({P(58, 74), P(226, 74), P(204, 162), P(80, 162)}).grown(6 * k);
    const Shape handle = Shape::stroke({P(18, 44), P(44, 44), P(78, 162), P(84, 186), P(206, 186)}, 13 * k);
    // The handle is split round the basket: its ink goes below and its colour, further down, goes
    // on top. The rail therefore runs unbroken over the basket's outline while its own ink does
    // not cut into the basket.
    c.fill(handle.grown(ink), kInk);
    c.sticker(basket, linear(P(0, 70), hex(0xffc453), P(0, 166), hex(0xff9a2e)), kInk, ink);
    for (float x : {104.0f, 142.0f, 180.0f})
        c.fill(Shape::stroke({P(x, 82), P(x - 4, 154)}, 7 * k) & basket.grown(-4 * k), hex(0xffffff, 0.45f));
    c.fill(Shape::stroke({P(66, 118), P(216, 118)}, 7 * k) & basket.grown(-4 * k), hex(0xffffff, 0.45f));
    c.fill(handle, hex(0x5b6b85));
    for (float x : {100.0f, 190.0f})
        c.sticker(Shape::circle(P(x, 212), 17 * k), hex(0x5b6b85), kInk, ink);
    for (float x : {100.0f, 190.0f})
        c.fill(Shape::circle(P(x, 212), 6 * k), hex(0xd7dee9));
}

void bubbleSymbol(Canvas& c, Vec2 centre, float r) {
    // The ink ring is 5 units at any radius, while the other measures scale with r, so small
    // bubbles look more heavily outlined than large ones.
    c.fill(Shape::circle(centre, r).grown(5), kInk);
    // The light centre sits 0.3 r up and left, which puts the far rim about 1.42 r away. A
    // gradient radius of 1.4 r thus reaches full blue almost exactly at the lower right edge.
    c.fill(Shape::circle(centre, r),
           radial({centre.x - r * 0.3f, centre.y - r * 0.3f}, r * 1.4f, hex(0xffffff), hex(0xbfe6ff)));
    c.fill(Shape::stroke(arcPoints(centre, {r * 0.68f, r * 0.68f}, 200, 260, 8), r * 0.16f), hex(0xffffff));
    c.fill(Shape::circle({centre.x + r * 0.35f, centre.y + r * 0.4f}, r * 0.09f), hex(0xffffff, 0.9f));
}

void iconPlay(Canvas& c) {
    c.useDesignWidth(256);
    // The body and both grips are joined before painting so that one outline runs round the whole
    // pad. The grips mirror each other about x 128, at 68 and 188, with opposite tilts.
    const Shape pad = Shape::roundRect({34, 78, 222, 170}, 46) |
                      Shape::ellipse({68, 176}, {34, 44}).rotated({68, 176}, 22) |
                      Shape::ellipse({188, 176}, {34, 44}).rotated({188, 176}, -22);
    c.sticker(pad, vertical(0x9b82ff, 0x6a4fe0, 70, 220), kInk, kIconInk);
    shine(c, {100, 96}, {44, 10}, 0.5f);
    c.fill(Shape::roundRect({56, 120, 108, 138}, 5) | Shape::roundRect({73, 103, 91, 155}, 5), kInk);
    // The buttons form a diamond round (170, 129), level with the middle of the cross. Neighbours
    // are about 33 apart, and 11 of radius plus 4 of ink on each takes 30, so the outlines stay
    // separate.
    const std::pair<Vec2, std::uint32_t> keys[] = {
        {{170, 106}, 0xffd23f}, {{194, 129}, 0xff5a5f}, {{170, 152}, 0x4cd964}, {{146, 129}, 0x4da3ff}};
    for (const auto& [at, colour] : keys)
        c.sticker(Shape::circle(at, 11), hex(colour), kInk, 4);
}

void iconFood(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::ellipse({128, 134}, {84, 34}), vertical(0xd99555, 0xb86f2e, 100, 168), kInk, kIconInk);
    for (const Vec2 kibble : {Vec2{88, 124}, Vec2{116, 112}, Vec2{150, 116}, Vec2{176, 128}, Vec2{132, 134}})
        c.fill(Shape::circle(kibble, 9), hex(0x8d4f1f, 0.7f));
    // The bone is built level round (128, 0), moved down to y 96 and only then turned about (128,
    // 96), its own middle by that time. Turning it before the move would swing it sideways out of
    // the bowl.
    const Shape bone =
        (Shape::stroke({{92, 0}, {164, 0}}, 22) | Shape::circle({86, -10}, 15) | Shape::circle({86, 10}, 15) |
         Shape::circle({170, -10}, 15) | Shape::circle({170, 10}, 15))
            .moved({0, 96})
            .rotated({128, 96}, -14);
    c.sticker(bone, vertical(0xfffaf0, 0xf1e0c0, 70, 120), kInk, kIconInk - 2);
    // The bowl and its rim come after the food, so they hide the lower part of the mound, which
    // reaches down to y 168, and the food looks as if it sits inside.
    const Shape bowl = Shape::blob({{34, 150}, {222, 150}, {206, 206}, {128, 222}, {50, 206}});
    c.sticker(bowl, vertical(0xff7b7b, 0xe04a4a, 150, 222), kInk, kIconInk);
    c.sticker(Shape::roundRect({26, 138, 230, 162}, 12), vertical(0xff9a9a, 0xff7070, 138, 162), kInk,
              kIconInk - 2);
    c.fill(pawPrint({128, 192}, 40), hex(0xffffff, 0.85f));
}

void iconWash(Canvas& c) {
    c.useDesignWidth(256);
    // Bubbles later in the list overlap earlier ones, and the tub painted afterwards covers
    // whatever hangs below its rim.
    for (const auto& [at, r] :
         {std::pair{Vec2{72, 100}, 24.0f}, std::pair{Vec2{112, 78}, 30.0f}, std::pair{Vec2{158, 88}, 26.0f},
          std::pair{Vec2{192, 106}, 20.0f}, std::pair{Vec2{130, 36}, 14.0f}})
        bubbleSymbol(c, at, r);
    for (float x : {66.0f, 190.0f})
        c.sticker(Shape::circle({x, 210}, 14), hex(0xffc93c), kInk, 6);
    // The cut at y 126 gives the tub a flat top in place of the rounded one; the rim, from 112 to
    // 134, hides that edge.
    c.sticker(Shape::roundRect({34, 118, 222, 204}, 36) &
                  Shape::polygon({{0, 126}, {256, 126}, {256, 256}, {0, 256}}),
              vertical(0xffffff, 0xd9e7f5, 120, 204), kInk, kIconInk);
    c.sticker(Shape::roundRect({22, 112, 234, 134}, 11), solid(hex(0xffffff)), kInk, kIconInk - 2);
    shine(c, {70, 156}, {18, 10}, 0.7f);
}

void iconSleep(Canvas& c) {
    c.useDesignWidth(256);
    // Taking a circle set up and to the right out of a larger one leaves a crescent that is
    // thickest at the lower left, where the eye and cheek have room. Moving either circle means
    // checking that they still lie on the moon.
    const Shape moon = Shape::circle({116, 140}, 84) - Shape::circle({158, 110}, 70);
    c.sticker(moon, vertical(0xffe57a, 0xffbf3c, 56, 224), kInk, kIconInk);
    c.fill(Shape::stroke(arcPoints({78, 154}, {13, 9}, 20, 160, 10), 6), kInk); // a closed eye
    c.fill(Shape::ellipse({66, 178}, {10, 6}), hex(0xff8a7a, 0.55f), 4);
    for (const auto& [at, s] : {std::pair{Vec2{170, 54}, 40.0f}, std::pair{Vec2{214, 110}, 24.0f}}) {
        // One stroke through four corners, top left, top right, bottom left, bottom right, writes
        // the letter. Its width follows the size, 10.4 for 40 and about 6.2 for 24, but the ink
        // stays at 6.
        const Shape z = Shape::stroke({{at.x - s / 2, at.y - s / 2},
                                       {at.x + s / 2, at.y - s / 2},
                                       {at.x - s / 2, at.y + s / 2},
                                       {at.x + s / 2, at.y + s / 2}},
                                      s * 0.26f);
        c.sticker(z, hex(0x8fb8ff), kInk, 6);
    }
}

void iconFitness(Canvas& c) {
    c.useDesignWidth(256);
    // The parts are laid out level and turned together about the icon's centre, which keeps them
    // aligned. The paints do not pass through T, so their gradient ranges are those of the level
    // shapes.
    const auto T = [](const Shape& s) { return s.rotated({128, 128}, -24); };
    c.sticker(T(Shape::stroke({{58, 128}, {198, 128}}, 18)), vertical(0xd9dee8, 0x9aa5b8), kInk,
              kIconInk - 2);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 128 + side * 70;
        c.sticker(T(Shape::roundRect({x - 16, 78, x + 16, 178}, 12)), vertical(0x6a8cff, 0x3c5ee0, 78, 178),
                  kInk, kIconInk - 2);
        const float xo = 128 + side * 100;
        c.sticker(T(Shape::roundRect({xo - 13, 96, xo + 13, 160}, 10)), vertical(0x6a8cff, 0x3c5ee0, 96, 160),
                  kInk, kIconInk - 2);
    }
}

void coin(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::circle({128, 128}, 110), vertical(0xffe36e, 0xf4a425), kInk, 10);
    c.outline(Shape::circle({128, 128}, 82), hex(0xe0921c), 7);
    // A pale paw 3 units down and right of the dark one leaves a light edge showing, as if the
    // print were pressed into the metal. The pale one must come first.
    c.fill(pawPrint({131, 137}, 92), hex(0xfff1a8));
    c.fill(pawPrint({128, 134}, 92), hex(0xe8a21c));
    shine(c, {86, 70}, {30, 12}, 0.65f, -35);
    c.fill(sparkle({196, 56}, 22), hex(0xffffff));
}

void starFull(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(fiveStar(), vertical(0xffe66b, 0xffb21f, 30, 230), kInk, 10);
    c.fill(Shape::star({128, 140}, 60, 27, 5).grown(6), hex(0xffd23f, 0.8f), 4);
    shine(c, {100, 96}, {18, 9}, 0.75f, -30);
}

// Repeats the shapes of starFull in greys with a weaker shine, 0.45 against 0.75. A change to the
// shapes of one belongs in the other too.
void starEmpty(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(fiveStar(), vertical(0xd9dde4, 0xaeb5c1, 30, 230), kInk, 10);
    c.fill(Shape::star({128, 140}, 60, 27, 5).grown(6), hex(0xc0c6d0, 0.8f), 4);
    shine(c, {100, 96}, {18, 9}, 0.45f, -30);
}

void lock(Canvas& c) {
    c.useDesignWidth(256);
    // The path goes up the left leg, over the top and down the right leg. The arc's radius of 52
    // round x 128 makes its ends meet the legs at 76 and 180, so these numbers change together.
    std::vector<Vec2> shackle{{76, 132}, {76, 100}};
    for (const Vec2& p : arcPoints({128, 100}, {52, 56}, 180, 360, 20))
        shackle.push_back(p);
    shackle.push_back({180, 132});
    const Shape loop = Shape::stroke(shackle, 24);
    c.sticker(loop, vertical(0xe2e7ee, 0x9aa5b8, 40, 130), kInk, kIconInk);
    // The body starts at y 116 and is painted over the shackle, hiding the ends of its legs at
    // 132.
    const Shape body = Shape::roundRect({48, 116, 208, 234}, 28);
    c.sticker(body, vertical(0xffd65e, 0xf0a020, 116, 234), kInk, kIconInk);
    // The growth of 2 applies to the wedge alone, not to the circle it is joined to.
    c.fill(Shape::circle({128, 162}, 15) |
               Shape::polygon({{120, 166}, {136, 166}, {142, 204}, {114, 204}}).grown(2),
           kInk);
    shine(c, {82, 140}, {12, 10}, 0.6f);
}

// The bedroom switch shows what a press brings. In the dark room: the morning, a sun rising
// in a day sky (lights on, the pet wakes).
void lightOn(Canvas& c) {
    c.useDesignWidth(256);
    // The same disc as in lightOff, so the button keeps its outline when the two pictures change
    // places.
    const Shape disc = Shape::circle({128, 128}, 108);
    c.sticker(disc, vertical(0x9fdcff, 0x4aa8f0, 20, 236), kInk, kIconInk);
    const Vec2 sun{128, 170};
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees from straight up: i of 3, 4 and 5 would give 45, 90 and 135, the
        // downward rays, so five remain.
        const float a = -90.0f + 45.0f * static_cast<float>(i);
        if (i > 2 && i < 6) continue; // the lower rays sink behind the hill
        const Vec2 from = turnAbout({sun.x + 56, sun.y}, sun, a);
        const Vec2 to = turnAbout({sun.x + 80, sun.y}, sun, a);
        c.fill(Shape::stroke({from, to}, 13) & disc.grown(-4), hex(0xffd23f));
    }
    c.fill(Shape::circle(sun, 44) & disc, radial({118, 156}, 52, hex(0xfff6b8), hex(0xffc21f)));
    c.outline(Shape::circle(sun, 44) & disc.grown(-4), kInk, 5);
    // A green hill over the sun's lower half: it is rising.
    const Shape hill = Shape::ellipse({128, 250}, {150, 82}) & disc;
    c.fill(hill, vertical(0x7ed957, 0x3fae49, 168, 236));
    // Only the hill's top edge is inked, and the clip 4 units inside the disc keeps that line from
    // running over the disc's own outline.
    c.fill(Shape::stroke(arcPoints({128, 250}, {150, 82}, 200, 340, 32), 5) & disc.grown(-4), kInk);
    c.fill(Shape::ellipse({70, 72}, {24, 12}) | Shape::ellipse({88, 64}, {18, 14}), hex(0xffffff, 0.9f));
    shine(c, {84, 48}, {24, 10}, 0.45f, -30);
}

// In the lit room: the night, a crescent moon with stars and a sleepy "z" (lights off, the
// pet goes to sleep).
void lightOff(Canvas& c) {
    c.useDesignWidth(256);
    const Shape disc = Shape::circle({128, 128}, 108);
    c.sticker(disc, vertical(0x4656b0, 0x1f2766, 20, 236), kInk, kIconInk);
    // A smaller version of the crescent in iconSleep, again cut from the upper right so that the
    // lower left holds the eye.
    const Shape moon = Shape::circle({118, 136}, 66) - Shape::circle({152, 108}, 56);
    c.sticker(moon, vertical(0xfff0a0, 0xffc53c, 70, 202), kInk, kIconInk - 2);
    c.fill(Shape::stroke(arcPoints({84, 150}, {11, 8}, 20, 160, 10), 5), kInk); // a closed eye
    for (const auto& [at, r] :
         {std::pair{Vec2{186, 150}, 13.0f}, std::pair{Vec2{166, 200}, 9.0f}, std::pair{Vec2{78, 62}, 9.0f}})
        c.fill(sparkle(at, r), hex(0xfff6c8));
    const float s = 34.0f;
    const Vec2 z{178, 70};
    c.sticker(Shape::stroke({{z.x - s / 2, z.y - s / 2},
                             {z.x + s / 2, z.y - s / 2},
                             {z.x - s / 2, z.y + s / 2},
                             {z.x + s / 2, z.y + s / 2}},
                            s * 0.26f),
              hex(0xbcd4ff), kInk, 5);
}

void guide(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::circle({128, 128}, 106), vertical(0x6cb8ff, 0x3a86f0), kInk, kIconInk);
    // A question mark as one path: the arc goes clockwise over the top and ends at 395, that is 35
    // degrees, near (156, 118). The curve takes over at (154, 120) and bends down to the stem, so
    // moving the arc means moving that start as well.
    std::vector<Vec2> hook = arcPoints({128, 100}, {34, 32}, 195, 395, 24);
    for (const Vec2& p : curvePoints({154, 120}, {128, 134}, {128, 154}, 8))
        hook.push_back(p);
    hook.push_back({128, 160});
    c.fill(Shape::stroke(hook, 26).grown(6), kInk);
    c.fill(Shape::circle({128, 196}, 15).grown(6), kInk);
    c.fill(Shape::stroke(hook, 26), hex(0xffffff));
    c.fill(Shape::circle({128, 196}, 15), hex(0xffffff));
    shine(c, {84, 70}, {26, 12}, 0.5f, -35);
}

void quest(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::roundRect({44, 30, 212, 238}, 20), vertical(0xd9a060, 0xb5763a, 30, 238), kInk,
              kIconInk);
    c.fill(Shape::roundRect({62, 56, 194, 222}, 10), hex(0xffffff));
    c.sticker(Shape::roundRect({94, 16, 162, 54}, 12), vertical(0xdfe4ec, 0x9aa5b8, 16, 54), kInk,
              kIconInk - 2);
    for (int row = 0; row < 3; ++row) {
        // Rows fall at y 92, 134 and 176. The first two get a tick that sticks out of its box on
        // purpose of scale, reaching x 108 past the edge at 102; the third stays open.
        const float y = 92.0f + 42.0f * static_cast<float>(row);
        c.sticker(Shape::roundRect({78, y - 12, 102, y + 12}, 5), hex(0xffffff), kInk, 4);
        if (row < 2)
            c.fill(Shape::stroke({{80, y - 2}, {89, y + 8}, {108, y - 16}}, 7).grown(2.5f), hex(0x2f9e44));
        c.fill(Shape::stroke({{116, y}, {176, y}}, 9), hex(0xd5dae3));
    }
}

void playAd(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::roundRect({26, 50, 230, 206}, 36), vertical(0xff7a7a, 0xe23f4a, 50, 206), kInk,
              kIconInk);
    // Placed by its centre of mass, about x 127, and not by its box, whose middle is 136; a
    // triangle centred by its box looks shifted to the left.
    c.fill(Shape::polygon({{108, 98}, {164, 128}, {108, 158}}).grown(8), hex(0xffffff));
    shine(c, {74, 76}, {28, 9}, 0.45f, -15);
    c.sticker(sparkle({214, 44}, 24), hex(0xffe36e), kInk, 4);
}

void water(Canvas& c) {
    c.useDesignWidth(256);
    const Shape drop = Shape::blob(
        {{128, 18}, {162, 78}, {194, 140}, {180, 200}, {128, 232}, {76, 200}, {62, 140}, {94, 78}});
    c.sticker(drop, vertical(0x8ad6ff, 0x2f80ed, 18, 232), kInk, kIconInk);
    c.fill(Shape::stroke(arcPoints({128, 164}, {40, 42}, 150, 210, 10), 11), hex(0xffffff, 0.85f));
    c.fill(Shape::circle({104, 118}, 7), hex(0xffffff, 0.85f));
}

void soap(Canvas& c) {
    c.useDesignWidth(256);
    const Shape bar = Shape::roundRect({36, 126, 220, 212}, 32).rotated({128, 169}, -8);
    c.sticker(bar, vertical(0xffb3d6, 0xf27bb2, 126, 212), kInk, kIconInk);
    // The gloss turns by the bar's angle but about its own middle, y 151 against 169, so it tilts
    // in place without sliding sideways.
    c.fill(Shape::roundRect({54, 136, 202, 166}, 14).rotated({128, 151}, -8), hex(0xffffff, 0.45f), 4);
    bubbleSymbol(c, {84, 92}, 28);
    bubbleSymbol(c, {138, 64}, 36);
    bubbleSymbol(c, {190, 100}, 22);
}

void toilet(Canvas& c) {
    c.useDesignWidth(256);
    const Paint porcelain = vertical(0xffffff, 0xdbe3ee);
    c.sticker(Shape::roundRect({66, 18, 190, 96}, 16), porcelain, kInk, kIconInk);
    c.sticker(Shape::roundRect({76, 38, 104, 50}, 5), hex(0xb8c2d2), kInk, 4); // the flush lever
    c.sticker(Shape::roundRect({100, 182, 156, 232}, 10), porcelain, kInk, kIconInk);
    // The bowl covers the top of the foot, which starts at y 182, and the seat and water then
    // cover the bowl's flat upper edge.
    const Shape bowl = Shape::blob({{44, 124}, {212, 124}, {196, 172}, {150, 198}, {106, 198}, {60, 172}});
    c.sticker(bowl, porcelain, kInk, kIconInk);
    c.sticker(Shape::ellipse({128, 120}, {86, 24}), porcelain, kInk, kIconInk - 2);
    c.fill(Shape::ellipse({128, 121}, {62, 13}), hex(0x8fd0ff));
    shine(c, {80, 156}, {12, 8}, 0.8f);
}

void micOn(Canvas& c) { microphone(c, true); }

void micOff(Canvas& c) { microphone(c, false); }

void soundOn(Canvas& c) { speaker(c, true); }

void soundOff(Canvas& c) { speaker(c, false); }

void shop(Canvas& c) {
    c.useDesignWidth(256);
    cartSymbol(c, {128, 128}, 1.0f);
}

void dance(Canvas& c) {
    c.useDesignWidth(256);
    const Paint note = vertical(0xd18bff, 0x8b3dff, 30, 220);
    // The right note is the left one moved by (102, -24): head 78, 188 to 180, 164 and stem top
    // 104, 60 to 206, 36. The beam climbs the same 24 units, so move these parts together.
    const Shape shape = Shape::ellipse({78, 188}, {32, 24}).rotated({78, 188}, -20) |
                        Shape::ellipse({180, 164}, {32, 24}).rotated({180, 164}, -20) |
                        Shape::stroke({{104, 182}, {104, 60}}, 14) |
                        Shape::stroke({{206, 158}, {206, 36}}, 14) |
                        Shape::polygon({{98, 50}, {212, 26}, {212, 62}, {98, 86}});
    c.sticker(shape, note, kInk, kIconInk);
    shine(c, {68, 180}, {10, 6}, 0.7f, -20);
    shine(c, {170, 156}, {10, 6}, 0.7f, -20);
    c.sticker(sparkle({40, 70}, 22), hex(0xffe36e), kInk, 4);
    c.sticker(sparkle({226, 214}, 16), hex(0xffe36e), kInk, 4);
}

void lift(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::stroke({{14, 128}, {242, 128}}, 14), vertical(0xe2e7ee, 0x9aa5b8, 118, 138), kInk,
              kIconInk - 3);
    for (float side : {-1.0f, 1.0f}) {
        // The plates mirror about x 128, at 62 and 194 for the large pair and 36 and 220 for the
        // small. The small ones are painted second and so lie over the seam, where the shapes
        // overlap by one unit.
        const float big = 128 + side * 66;
        const float small = 128 + side * 92;
        c.sticker(Shape::roundRect({big - 15, 52, big + 15, 204}, 12), vertical(0xff7a7a, 0xd93a44, 52, 204),
                  kInk, kIconInk - 2);
        c.sticker(Shape::roundRect({small - 12, 76, small + 12, 180}, 10),
                  vertical(0xff9a8a, 0xe05050, 76, 180), kInk, kIconInk - 2);
        // The light strip is left of the middle on both large plates, not mirrored, so the light
        // seems to come from one side.
        c.fill(Shape::roundRect({big - 8, 62, big - 2, 120}, 3), hex(0xffffff, 0.5f));
    }
}

} // namespace assetgen::ui
