/*
 * Paints six pantry pictures as layers on a Canvas. Solid things are stacked back to front.
 * See-through containers are imitated: the container is filled first, its contents are the same or
 * a smaller shape cut level at the fill line, and things meant to show through are painted again
 * on top. sunflowerSeed is the one shared helper, drawn three times by seed. Nothing is kept
 * between calls.
 */
#include "FoodPictures.h"
#include "Motifs.h"

namespace assetgen::food {
namespace {

// A striped sunflower seed, point up, centred on c and turned by degrees.
void sunflowerSeed(Canvas& c, Vec2 at, float degrees) {
    // Offsets are measured from at, with y growing downwards, so P(0, -60) is the tip: for at =
    // (88, 110) and no turn it is (88, 50). Outline, stripes and gradient ends pass through P and
    // so turn together.
    const auto P = [&](float x, float y) { return turnAbout({at.x + x, at.y + y}, at, degrees); };
    const Shape seed = Shape::blob({P(0, -60), P(15, -42), P(29, -6), P(31, 24), P(18, 48), P(0, 56),
                                    P(-18, 48), P(-31, 24), P(-29, -6), P(-15, -42)});
    c.sticker(seed, linear(P(-30, 0), hex(0x5a5460), P(30, 0), hex(0x37323d)), kInk, kOutline);
    // The stripes leave one point near the tip and spread by side, ending at x offsets -13, 0 and
    // 13. Cutting them to the seed shrunk by 3 keeps them off the outline.
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const Shape stripe =
            Shape::stroke(curvePoints(P(0, -56), P(side * 20, 0), P(side * 13, 52)), side == 0 ? 5 : 6);
        c.fill(stripe & seed.grown(-3), hex(0xe9e3d6));
    }
    shine(c, P(-12, -8), {5, 18}, 0.35f, degrees);
}

} // namespace

void seed(Canvas& c) {
    groundShadow(c, {128, 214}, {96, 12});
    sunflowerSeed(c, {88, 110}, -24);
    sunflowerSeed(c, {170, 108}, 22);
    // Lying almost flat and drawn last, so it is in front wherever the seeds overlap.
    sunflowerSeed(c, {130, 182}, 84);
}

void milk(Canvas& c) {
    groundShadow(c, {134, 228}, {84, 10});
    // Front, side and roof share corners; (164, 104) is in all three. A corner has to move in each
    // polygon that uses it and in the seam list below.
    const Shape front = Shape::polygon({{62, 104}, {113, 58}, {164, 104}, {164, 226}, {62, 226}});
    const Shape side = Shape::polygon({{164, 104}, {206, 84}, {206, 206}, {164, 226}});
    const Shape roof = Shape::polygon({{113, 58}, {155, 38}, {206, 84}, {164, 104}});
    const Shape fin = Shape::polygon({{111, 60}, {111, 46}, {155, 24}, {157, 40}});
    stickerGroup(c, {{fin, solid(hex(0xe8eef5))},
                     {front, linear({62, 0}, hex(0xffffff), {164, 0}, hex(0xeef3f9))},
                     {side, solid(hex(0xcfd9e6))},
                     {roof, solid(hex(0xdfe7f1))}});
    const Shape frontBand = Shape::polygon({{62, 150}, {164, 150}, {164, 198}, {62, 198}}) & front;
    // The side face climbs 20 units over its width of 42, and the band does the same (150 to 130,
    // 198 to 178), so the label seems to wrap round the corner.
    const Shape sideBand = Shape::polygon({{164, 150}, {206, 130}, {206, 178}, {164, 198}});
    c.fill(frontBand, hex(0x4b9be8));
    c.fill(sideBand, hex(0x3a7cc2));
    // A milk drop on the label.
    c.fill(Shape::blob({{113, 156}, {122, 170}, {124, 182}, {113, 191}, {102, 182}, {104, 170}}),
           hex(0xffffff));
    c.fill(Shape::circle({139, 182}, 5), hex(0xffffff));
    c.fill(Shape::circle({88, 183}, 4), hex(0xffffff));
    // The seams go on after the blue label, which would otherwise cover the corner line at x = 164
    // from y = 150 to 198.
    for (const auto& edge : std::vector<std::vector<Vec2>>{{{164, 104}, {164, 226}},
                                                           {{62, 104}, {164, 104}},
                                                           {{164, 104}, {206, 84}},
                                                           {{113, 58}, {164, 104}}})
        c.fill(Shape::stroke(edge, 4), kInk);
    shine(c, {80, 132}, {7, 18}, 0.5f);
}

void bread(Canvas& c) {
    groundShadow(c, {128, 228}, {86, 10});
    const Shape crust = Shape::blob({{58, 222},
                                     {56, 142},
                                     {36, 110},
                                     {42, 70},
                                     {86, 44},
                                     {128, 54},
                                     {170, 44},
                                     {214, 70},
                                     {220, 110},
                                     {200, 142},
                                     {198, 222},
                                     {128, 226}});
    c.sticker(crust, linear({0, 40}, hex(0xd98a3d), {0, 226}, hex(0xb5661f)), kInk, kOutline);
    // An inset of the crust, so the crumb follows any change to that outline.
    const Shape crumb = crust.grown(-15);
    c.fill(crumb, linear({0, 60}, hex(0xfff0c8), {0, 220}, hex(0xf9d68f)));
    for (const Vec2 pore : {Vec2{92, 110}, Vec2{150, 96}, Vec2{172, 150}, Vec2{100, 178}, Vec2{140, 196},
                            Vec2{118, 140}, Vec2{76, 146}, Vec2{178, 196}})
        c.fill(Shape::ellipse(pore, {5, 3.5f}), hex(0xe2b469, 0.8f), 2);
    // A pat of butter melting on top.
    const Shape butter = Shape::roundRect({104, 120, 156, 158}, 9).rotated({130, 139}, -12);
    // The melted puddle has to come before the pat that sits in it. The pat turns about (130,
    // 139), the centre of its rectangle, so tilting does not shift it.
    c.fill(Shape::blob({{98, 140}, {128, 126}, {162, 136}, {166, 160}, {136, 170}, {104, 164}}),
           hex(0xfbe37c, 0.7f), 4);
    c.sticker(butter, linear({104, 120}, hex(0xfff6b0), {156, 158}, hex(0xfde27a)), kInk, 5);
    shine(c, {116, 130}, {9, 4}, 0.7f, -12);
    shine(c, {78, 62}, {20, 7}, 0.45f, -25);
}

void milkTea(Canvas& c) {
    groundShadow(c, {128, 232}, {66, 9});
    const Shape cup = Shape::polygon({{70, 96}, {186, 96}, {170, 226}, {86, 226}});
    // Cutting the cup itself at y = 112 makes the tea fit the sloping walls.
    const Shape tea = cup & Shape::polygon({{0, 112}, {256, 112}, {256, 256}, {0, 256}});
    // Straw behind the lid's dome, seen again through the clear cup.
    const Shape straw = Shape::roundRect({136, 6, 156, 200}, 9).rotated({146, 100}, 12);
    // The straw is painted in three passes. The cup covers the lower part of this one; a 45
    // percent copy cut to the tea brings that back faintly; and after the lid a copy down to y =
    // 60 restores the top, which the dome overlaps from y = 92 - 36 = 56.
    c.fill(straw.grown(kOutline - 1), kInk);
    c.fill(straw, hex(0xff6fa8));
    c.fill(cup.grown(kOutline), kInk);
    c.fill(cup, hex(0xf2f7ff));
    c.fill(tea, linear({0, 112}, hex(0xe8c496), {0, 226}, hex(0xd6a26c)));
    c.fill(straw & tea, hex(0xff6fa8, 0.45f));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            // The upper row has one pearl fewer and shifts right by 9, half the spacing, so it
            // nests: x is 102, 120, 138, 156 at y = 212, then 111, 129, 147 at y = 195.
            const Vec2 pearl{102.0f + 9 * static_cast<float>(row) + 18 * static_cast<float>(i),
                             212.0f - 17 * static_cast<float>(row)};
            c.fill(Shape::circle(pearl, 9.5f) & cup.grown(-2), hex(0x4a2a1e));
            c.fill(Shape::circle({pearl.x - 3, pearl.y - 3}, 2.5f), hex(0xffffff, 0.6f));
        }
    c.fill(pawPrint({128, 158}, 44), hex(0xffffff, 0.85f));
    // Domed lid and rim.
    const Shape dome =
        Shape::ellipse({128, 92}, {52, 36}) & Shape::polygon({{0, 0}, {256, 0}, {256, 92}, {0, 92}});
    // The dome is the half of its ellipse above y = 92; the rim painted later from 84 to 102 hides
    // the flat cut.
    c.outline(dome, kInk, 5);
    c.fill(dome, hex(0xdcefff, 0.6f));
    c.fill(Shape::ellipse({128, 114}, {56, 7}) & tea.grown(1), hex(0xfff4e0));
    c.sticker(Shape::roundRect({60, 84, 196, 102}, 9), hex(0xffffff), kInk, 6);
    c.fill(straw & Shape::polygon({{0, 0}, {256, 0}, {256, 60}, {0, 60}}), hex(0xff6fa8));
    c.fill(Shape::stroke({{142, 16}, {150, 52}}, 4) & straw, hex(0xffffff, 0.6f));
    shine(c, {100, 74}, {16, 7}, 0.7f, -20);
    c.fill(Shape::stroke({{86, 112}, {96, 212}}, 8), hex(0xffffff, 0.35f), 3);
}

void poison(Canvas& c) {
    groundShadow(c, {128, 232}, {70, 9});
    // A wisp of fumes above the cork.
    for (const Vec2 puff : {Vec2{176, 38}, Vec2{192, 18}, Vec2{166, 14}})
        c.sticker(Shape::circle(puff, puff.y < 20 ? 7.0f : 10.0f), hex(0x9df27a), kInk, 3);
    // Neck and flask overlap from y = 96 to 118, and joining them first keeps the outline from
    // crossing there.
    const Shape glass = Shape::circle({128, 162}, 66) | Shape::roundRect({102, 56, 154, 118}, 8);
    c.sticker(glass, linear({70, 90}, hex(0xb07ae0), {180, 230}, hex(0x6e2f9e)), kInk, kOutline);
    // A radius of 58 inside the flask's 66 leaves 8 units of glass showing round the liquid.
    const Shape liquid =
        Shape::circle({128, 162}, 58) & Shape::polygon({{0, 128}, {256, 128}, {256, 256}, {0, 256}});
    c.fill(liquid, linear({0, 128}, hex(0x8df76a), {0, 228}, hex(0x3cc43c)));
    c.fill(Shape::ellipse({128, 129}, {50, 5}) & liquid.grown(2), hex(0xc3ff9e));
    for (const Vec2 bubble : {Vec2{86, 176}, Vec2{172, 190}, Vec2{160, 150}, Vec2{96, 204}})
        c.fill(Shape::circle(bubble, 6), hex(0xd8ffc2, 0.7f));
    c.sticker(Shape::roundRect({96, 30, 160, 62}, 9), linear({0, 30}, hex(0xc99264), {0, 62}, hex(0x9a6a3f)),
              kInk, 6);

    // The skull and crossbones.
    const Color bone = hex(0xfdfbf4);
    for (const auto& bar :
         {std::vector<Vec2>{{98, 140}, {158, 200}}, std::vector<Vec2>{{158, 140}, {98, 200}}}) {
        // Bar and knobs are one union, so the ink runs round the whole bone. The skull, painted
        // later, covers the crossing at (128, 170).
        const Shape boneShape = Shape::stroke(bar, 11) | Shape::circle({bar[0].x - 4, bar[0].y + 3}, 7) |
                                Shape::circle({bar[0].x + 3, bar[0].y - 4}, 7) |
                                Shape::circle({bar[1].x + 4, bar[1].y - 3}, 7) |
                                Shape::circle({bar[1].x - 3, bar[1].y + 4}, 7);
        c.sticker(boneShape, bone, kInk, 4);
    }
    const Shape skull = Shape::circle({128, 156}, 27) | Shape::roundRect({110, 160, 146, 188}, 7);
    c.sticker(skull, bone, kInk, 5);
    c.fill(Shape::circle({117, 156}, 8), kInk);
    c.fill(Shape::circle({139, 156}, 8), kInk);
    c.fill(Shape::polygon({{128, 166}, {133, 175}, {123, 175}}), kInk);
    for (float x : {120.0f, 128.0f, 136.0f})
        c.fill(Shape::stroke({{x, 180}, {x, 188}}, 3), kInk);
    shine(c, {94, 126}, {10, 20}, 0.5f, 30);
}

void fairy(Canvas& c) {
    groundShadow(c, {128, 236}, {70, 9});
    // Little wings on either side of the bottle.
    for (float side : {-1.0f, 1.0f}) {
        // side flips the position and the angles, so the wings mirror each other: w is (56, 118),
        // then (200, 118). The bottle comes later and covers them where they meet.
        const Vec2 w{128 + side * 72, 118};
        const Shape wing =
            Shape::ellipse(w, {40, 24}).rotated(w, side * 28) |
            Shape::ellipse({w.x + side * 4, w.y + 28}, {26, 15}).rotated({w.x, w.y + 28}, side * -18);
        c.sticker(wing, linear({w.x, 90}, hex(0xffffff), {w.x, 150}, hex(0xcfe9ff)), kInk, 5);
    }
    const Shape bottle = heart({128, 170}, 166) | Shape::roundRect({108, 62, 148, 118}, 8);
    c.sticker(bottle, solid(hex(0xeef6ff, 0.95f)), kInk, kOutline);
    const Shape potion =
        heart({128, 172}, 150) & Shape::polygon({{0, 134}, {256, 134}, {256, 256}, {0, 256}});
    // The potion is a smaller heart, 150 against the bottle's 166, cut level at y = 134, so a rim
    // of bottle stays visible.
    c.fill(potion, linear({80, 134}, hex(0xff7fd0), {176, 232}, hex(0x64c6ff)));
    c.fill(Shape::ellipse({128, 135}, {58, 5}) & potion.grown(2), hex(0xffc2ec));
    for (const Vec2 glint : {Vec2{110, 170}, Vec2{150, 196}, Vec2{138, 156}})
        c.fill(sparkle(glint, 9), hex(0xffffff, 0.9f));
    c.sticker(Shape::roundRect({100, 36, 156, 66}, 9), linear({0, 36}, hex(0xffd9a8), {0, 66}, hex(0xe0a872)),
              kInk, 6);
    // A bow on the neck.
    const Shape bow = Shape::polygon({{128, 96}, {108, 84}, {108, 108}}) |
                      Shape::polygon({{128, 96}, {148, 84}, {148, 108}});
    c.sticker(bow, hex(0xff6fb5), kInk, 4);
    c.sticker(Shape::circle({128, 96}, 6), hex(0xff8cc4), kInk, 3);
    shine(c, {92, 150}, {9, 20}, 0.6f, 25);
    // Each radius needs its f: a plain 17.0 would give that pair another type, and a braced list
    // of mixed types does not compile in a range for.
    for (const auto& [at, r] :
         {std::pair{Vec2{40, 58}, 17.0f}, std::pair{Vec2{218, 54}, 13.0f}, std::pair{Vec2{222, 208}, 11.0f},
          std::pair{Vec2{34, 196}, 12.0f}, std::pair{Vec2{196, 22}, 8.0f}})
        c.sticker(sparkle(at, r), hex(0xfff27a), kInk, 3);
}

} // namespace assetgen::food
