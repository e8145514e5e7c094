/*
 * Paints six animals onto a Canvas, one function per animal. Later calls paint over earlier ones,
 * so each picture is built roughly from back to front and the order of calls is part of the
 * drawing. Outlines come from filling a grown copy of a shape in kInk first, or from sticker and
 * stickerGroup. Markings are cut to a body by intersecting shapes with &. Nothing is kept between
 * calls.
 */
#include "FoodPictures.h"
#include "Motifs.h"

#include <cmath>

namespace assetgen::food {

void worm(Canvas& c) {
    groundShadow(c, {124, 214}, {92, 11});
    const std::vector<Vec2> path =
        splinePoints({{36, 196}, {66, 168}, {100, 196}, {136, 184}, {162, 146}, {176, 104}}, 12);
    // Head and body are joined before filling, so ink and colour run round one silhouette with no
    // line at the neck.
    const Shape body = Shape::taper(path, 40, 50) | Shape::circle({180, 92}, 31);
    c.fill(body.grown(kOutline), kInk);
    c.fill(body, linear({0, 70}, hex(0xffa8bd), {0, 220}, hex(0xf2708f)));
    // Ring creases across the body, a few pixels inside its edge.
    const Shape inside = body.grown(-3);
    // The first 10 and last 26 points stay bare, which keeps the face clear. Starting above zero
    // keeps path[i - 1] in range, and adding 26 to i, not subtracting it from size(), avoids
    // unsigned wraparound on a short path.
    for (std::size_t i = 10; i + 26 < path.size(); i += 7) {
        // The neighbours on both sides give the path's direction; turned a quarter and scaled to
        // 30, it points across the body. For d = (3, 4), len is 5 and n is (-24, 18). Coinciding
        // neighbours would make len zero.
        const Vec2 d = path[i + 1] - path[i - 1];
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const Vec2 n{-d.y / len * 30, d.x / len * 30};
        c.fill(Shape::stroke({path[i] - n, path[i] + n}, 4) & inside, hex(0xd9527a, 0.75f));
    }
    c.fill(Shape::stroke(offsetPath(path, -12), 7) & body.grown(-5), hex(0xffffff, 0.4f), 3);
    c.fill(Shape::ellipse({163, 104}, {8, 5}), hex(0xff4f7e, 0.45f), 4);
    c.fill(Shape::ellipse({203, 98}, {7, 5}), hex(0xff4f7e, 0.45f), 4);
    cartoonEye(c, {170, 82}, 11, {0.4f, 0.1f});
    cartoonEye(c, {196, 78}, 11, {0.4f, 0.1f});
    smile(c, {186, 96}, 20);
}

void gecko(Canvas& c) {
    const Vec2 pivot{128, 128};
    const float turn = -28;
    // The gecko is laid out upright and turned only as it is drawn: T turns shapes, P turns single
    // points. A new part has to pass through one of them exactly once, or it will not line up with
    // the rest.
    const auto T = [&](const Shape& s) { return s.rotated(pivot, turn); };
    const auto P = [&](Vec2 p) { return turnAbout(p, pivot, turn); };

    const Color green = hex(0x7fd956);
    const Paint skin = linear(P({100, 60}), hex(0x98e868), P({160, 200}), hex(0x5cb83f));
    std::vector<Part> parts;
    // The tail has to stay the first part, because skinArea below takes it from parts.front().
    parts.push_back(
        {T(Shape::taper(
             splinePoints({{128, 160}, {132, 196}, {152, 222}, {180, 226}, {194, 206}, {180, 192}}, 10), 26,
             7)),
         skin});
    const std::vector<Vec2> front{{110, 94}, {86, 82}, {76, 58}};
    const std::vector<Vec2> back{{110, 150}, {84, 162}, {74, 186}};
    // Points run hip, knee, foot, and the code below relies on leg[1] being the knee. The right
    // legs are the left ones mirrored about x = 128.
    for (const auto& leg : {front, back, mirrored(front, 128), mirrored(back, 128)}) {
        parts.push_back({T(Shape::taper(leg, 15, 11)), solid(green)});
        const Vec2 foot = leg.back();
        // Toes fan out along the line from knee to foot. For the front left leg out is (-10, -24),
        // len is 26 and the middle toe lands 11 units on, near (72, 48), before T turns it.
        const Vec2 out = foot - leg[1];
        const float len = std::sqrt(out.x * out.x + out.y * out.y);
        const Vec2 dir{out.x / len, out.y / len};
        for (float spread : {-50.0f, 0.0f, 50.0f}) {
            const Vec2 toe = foot + turnAbout(dir, {0, 0}, spread) * 11;
            parts.push_back({T(Shape::circle(toe, 6.5f)), solid(green)});
        }
    }
    parts.push_back({T(Shape::ellipse({128, 122}, {29, 47})), skin});
    parts.push_back({T(Shape::ellipse({128, 66}, {31, 27})), skin});
    stickerGroup(c, parts);

    // parts.front() was already turned when it was stored, so only the torso goes through T here.
    // The spots at (141, 204) and (164, 222) lie on the tail.
    const Shape skinArea = T(Shape::ellipse({128, 122}, {29, 47})) | parts.front().shape;
    for (const Vec2 spot : {Vec2{119, 108}, Vec2{138, 126}, Vec2{121, 144}, Vec2{136, 96}, Vec2{141, 204},
                            Vec2{164, 222}, Vec2{126, 166}})
        c.fill(T(Shape::circle(spot, 5.5f)) & skinArea, hex(0x4f9e35));
    shine(c, P({118, 116}), {7, 26}, 0.4f, turn);
    cartoonEye(c, P({108, 56}), 12, {-0.2f, -0.5f});
    cartoonEye(c, P({148, 56}), 12, {0.2f, -0.5f});
    c.fill(T(Shape::stroke(arcPoints({128, 70}, {12, 8}, 20, 160, 12), 4)), kInk);
}

void hopper(Canvas& c) {
    groundShadow(c, {128, 206}, {92, 10});
    const Paint body = linear({0, 100}, hex(0xa8e04c), {0, 175}, hex(0x6fb83a));
    const Color legGreen = hex(0x7cc443);
    const Color farGreen = hex(0x5e9e33);

    // The far legs, darker, behind everything.
    stickerGroup(c,
                 {{Shape::taper({{88, 112}, {60, 104}, {74, 190}, {100, 194}}, 9, 7), solid(farGreen)},
                  {Shape::taper({{150, 158}, {146, 188}, {160, 196}}, 8, 7), solid(farGreen)}},
                 5);
    const Shape trunk = Shape::blob(
        {{40, 150}, {70, 128}, {120, 118}, {165, 120}, {182, 142}, {165, 166}, {110, 170}, {60, 166}});
    stickerGroup(
        c, {{Shape::taper({{178, 150}, {190, 180}, {206, 192}}, 9, 7), solid(legGreen)}, {trunk, body}});
    // Cut 2 units inside the trunk to stay off its outline. The wing, painted next, covers the
    // upper ends.
    for (float x : {66.0f, 88.0f, 110.0f})
        c.fill(Shape::stroke(curvePoints({x, 126}, {x - 6, 148}, {x + 2, 170}), 4) & trunk.grown(-2),
               hex(0x5a9a30, 0.7f));
    // The wing folded along the back.
    const Shape wing = Shape::blob({{172, 118}, {120, 104}, {58, 118}, {34, 140}, {84, 140}, {146, 132}});
    c.sticker(wing, linear({40, 120}, hex(0x4f9a34), {170, 120}, hex(0x6cb844)), kInk, 5);
    c.fill(Shape::stroke(curvePoints({160, 124}, {110, 118}, {46, 136}), 3), hex(0x3d7a28, 0.8f));
    // Antennae and head.
    c.fill(Shape::taper(splinePoints({{198, 96}, {214, 62}, {240, 40}}, 8), 5, 3).grown(2), kInk);
    c.fill(Shape::taper(splinePoints({{184, 94}, {188, 58}, {204, 28}}, 8), 5, 3).grown(2), kInk);
    c.sticker(Shape::ellipse({190, 124}, {29, 33}).rotated({190, 124}, 15), body, kInk, kOutline);
    c.fill(Shape::ellipse({199, 111}, {11, 14}).rotated({199, 111}, 15), kInk);
    c.fill(Shape::circle({195, 105}, 4.5f), hex(0xffffff));
    c.fill(Shape::stroke(curvePoints({196, 140}, {206, 146}, {214, 138}), 3.5f), kInk);
    // The big jumping leg in front.
    stickerGroup(c,
                 {{Shape::taper({{72, 100}, {80, 150}, {92, 194}, {120, 197}}, 10, 7), solid(legGreen)},
                  {Shape::ellipse({110, 121}, {45, 15}).rotated({110, 121}, 29),
                   linear({80, 100}, hex(0x9bd94b), {140, 140}, hex(0x78c040))}},
                 6);
    // Cut to a repeat of the thigh ellipse above, so moving or turning one means changing the
    // other too.
    c.fill(Shape::stroke({{84, 112}, {128, 134}}, 3) &
               Shape::ellipse({110, 121}, {45, 15}).rotated({110, 121}, 29),
           hex(0x5a9a30, 0.7f));
    shine(c, {96, 140}, {24, 6}, 0.35f);
}

void cockroach(Canvas& c) {
    const Color legBrown = hex(0x5b3522);
    const std::vector<std::vector<Vec2>> legs{{{100, 96}, {66, 80}, {52, 50}},
                                              {{86, 136}, {48, 132}, {28, 154}},
                                              {{94, 176}, {62, 200}, {56, 232}}};
    std::vector<Part> limbs;
    // Only the left legs are written out; mirroring supplies the right. Their inner ends reach
    // under the body ellipses painted later, which hide the joints.
    for (const auto& leg : legs) {
        limbs.push_back({Shape::taper(leg, 9, 6), solid(legBrown)});
        limbs.push_back({Shape::taper(mirrored(leg, 128), 9, 6), solid(legBrown)});
    }
    const std::vector<Vec2> feeler = splinePoints({{118, 48}, {100, 22}, {64, 10}}, 8);
    limbs.push_back({Shape::taper(feeler, 5, 3), solid(legBrown)});
    limbs.push_back({Shape::taper(mirrored(feeler, 128), 5, 3), solid(legBrown)});
    stickerGroup(c, limbs, 4);

    const Shape shell = Shape::ellipse({128, 150}, {55, 80});
    c.sticker(shell, linear({90, 90}, hex(0xbb7640), {160, 230}, hex(0x7a4121)), kInk, kOutline);
    // The seam's top at y = 112 is hidden by the next ellipse, which reaches down to 92 + 30 =
    // 122. Its foot at 232 passes the shell's edge at 230 and is cut off by & shell.
    c.fill(Shape::stroke({{128, 112}, {128, 232}}, 4) & shell, kInk);
    shine(c, {104, 156}, {10, 36}, 0.4f);
    shine(c, {152, 156}, {7, 28}, 0.25f);
    c.sticker(Shape::ellipse({128, 92}, {50, 30}), linear({0, 64}, hex(0xd9995c), {0, 120}, hex(0xb57543)),
              kInk, kOutline);
    c.fill(Shape::ellipse({128, 94}, {26, 14}), hex(0x8a4f2a, 0.55f), 3);
    c.sticker(Shape::ellipse({128, 58}, {28, 20}), hex(0x6b3d23), kInk, kOutline);
    cartoonEye(c, {116, 54}, 8, {-0.2f, -0.3f});
    cartoonEye(c, {140, 54}, 8, {0.2f, -0.3f});
}

void fish(Canvas& c) {
    const Paint orange = linear({0, 70}, hex(0xffb347), {0, 186}, hex(0xff7a1f));
    const Color finOrange = hex(0xff8c2a);
    const Shape body = Shape::blob(
        {{30, 128}, {58, 88}, {118, 70}, {172, 94}, {190, 128}, {172, 162}, {118, 184}, {58, 168}});
    stickerGroup(c, {{Shape::blob({{176, 128}, {228, 82}, {240, 100}, {224, 128}, {240, 156}, {228, 174}}),
                      solid(finOrange)},
                     {Shape::blob({{88, 86}, {116, 46}, {160, 58}, {166, 100}}), solid(finOrange)},
                     {Shape::blob({{104, 176}, {126, 208}, {150, 182}}), solid(finOrange)},
                     {body, orange}});
    // White bands edged in ink, like a clownfish.
    for (const auto& band :
         {curvePoints({84, 66}, {100, 128}, {84, 190}), curvePoints({140, 70}, {156, 128}, {140, 186})}) {
        // Ink 24 wide under white 16 wide on the same curve leaves 4 units of ink on either side.
        // The curves run past the body, so both strokes are cut to it.
        c.fill(Shape::stroke(band, 24) & body, kInk);
        c.fill(Shape::stroke(band, 16) & body, hex(0xffffff));
    }
    c.fill(Shape::stroke(curvePoints({204, 110}, {214, 128}, {204, 146}), 3) |
               Shape::stroke(curvePoints({218, 100}, {226, 128}, {218, 156}), 3),
           hex(0xd95f10, 0.7f));
    c.sticker(Shape::ellipse({118, 146}, {17, 9}).rotated({118, 146}, 30), hex(0xff9b3d), kInk, 4);
    shine(c, {110, 92}, {30, 8}, 0.45f, -8);
    cartoonEye(c, {60, 114}, 14, {-0.4f, 0});
    c.fill(Shape::stroke(curvePoints({34, 136}, {44, 146}, {56, 140}), 4), kInk);
    c.fill(Shape::stroke(arcPoints({26, 66}, {8, 8}, 0, 360, 24), 3), hex(0x6cc3ff));
    c.fill(Shape::stroke(arcPoints({40, 40}, {5, 5}, 0, 360, 20), 3), hex(0x6cc3ff));
}

void rat(Canvas& c) {
    groundShadow(c, {134, 212}, {92, 11});
    const Color pink = hex(0xf4a7b9);
    const Paint fur = linear({0, 80}, hex(0xb5bac8), {0, 210}, hex(0x858a9b));
    // The tail is built twice from the same points, once grown in ink and once in pink, so both
    // lists must change together. Painting it early lets the body hide its root.
    c.fill(Shape::taper(splinePoints({{74, 196}, {40, 204}, {22, 172}, {38, 142}, {28, 110}}, 10), 13, 5)
               .grown(kOutline - 2),
           kInk);
    c.fill(Shape::taper(splinePoints({{74, 196}, {40, 204}, {22, 172}, {38, 142}, {28, 110}}, 10), 13, 5),
           pink);
    // Ear behind the head.
    c.sticker(Shape::circle({160, 72}, 27), hex(0xa7acba), kInk, kOutline);
    c.fill(Shape::circle({160, 74}, 16), pink);
    const Shape body = Shape::blob(
        {{60, 192}, {62, 142}, {100, 102}, {150, 100}, {178, 132}, {178, 182}, {140, 204}, {90, 206}});
    const Shape head =
        Shape::blob({{136, 112}, {160, 78}, {204, 84}, {236, 112}, {220, 130}, {180, 140}, {146, 136}});
    stickerGroup(c, {{Shape::ellipse({110, 206}, {19, 9}), solid(pink)},
                     {Shape::ellipse({162, 206}, {19, 9}), solid(pink)},
                     {body, fur},
                     {head, fur}});
    c.fill(Shape::ellipse({142, 168}, {30, 30}) & body.grown(-4), hex(0xd6d9e2));
    c.sticker(Shape::ellipse({186, 152}, {9, 13}), pink, kInk, 4);
    shine(c, {100, 132}, {20, 10}, 0.3f, -30);
    cartoonEye(c, {196, 100}, 10, {0.5f, 0});
    c.sticker(Shape::circle({236, 111}, 8), hex(0xff7fa2), kInk, 4);
    // The whiskers fan out from one point inside the head and pass the nose, so they are drawn
    // after both.
    for (const Vec2 tip : {Vec2{252, 100}, Vec2{254, 118}, Vec2{248, 134}})
        c.fill(Shape::stroke({{224, 118}, tip}, 2.5f), kInk);
    c.fill(Shape::stroke(curvePoints({210, 126}, {218, 132}, {226, 126}), 3), kInk);
}

} // namespace assetgen::food
