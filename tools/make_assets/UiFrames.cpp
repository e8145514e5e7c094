/*
 * Draws bars, buttons, arrows, panels, joystick parts and food plates as stacked shapes, from back
 * to front, so the order of calls in each function decides what covers what. Both bar frames go
 * through barShell, both food frames through plate, and both arrows start from arrowShape. A
 * function that works in the 256-unit space sets it with useDesignWidth before its first shape,
 * directly or through plate; the bars, button, panel and badge use their coordinates without that
 * call. The fill pictures repeat margins set in barShell, so the two must change together.
 */
#include "Motifs.h"
#include "UiPictures.h"
#include "UiSymbols.h"

namespace assetgen::ui {
namespace {

// A long rounded bar: ink rim, a light border and a darker trough for the fill to sit in.
void barShell(Canvas& c, float w, float h, Color border, Color trough) {
    const Shape outer = Shape::roundRect({4, 4, w - 4, h - 4}, h / 2);
    c.fill(outer, kInk);
    // Shrinking by 5 leaves that much ink showing. The border then runs from 9 to the well's edge
    // at 16, so 7 units of it stay visible.
    c.fill(outer.grown(-5), linear({0, 0}, border, {0, h}, mix(border, hex(0xd8cfe0), 0.5f)));
    const Shape well = Shape::roundRect({16, 16, w - 16, h - 16}, h / 2 - 12);
    c.fill(well, trough);
    // Subtracting a copy moved 5 down leaves just the strip that the copy no longer covers.
    c.fill(well - well.moved({0, 5}), hex(0x3b2a3d, 0.25f)); // a little inner shadow along the top
}

Shape arrowShape() {
    // Drawn a little small, then grown: growing rounds every corner.
    return Shape::polygon({{40, 106}, {138, 106}, {138, 58}, {216, 128}, {138, 198}, {138, 150}, {40, 150}})
        .grown(12);
}

void plate(Canvas& c) {
    c.useDesignWidth(256);
    c.fill(Shape::circle({128, 132}, 118), hex(0x2a1d2b, 0.18f), 8);
    const Shape rim = Shape::circle({128, 126}, 114);
    c.sticker(rim, linear({0, 12}, hex(0xffffff), {0, 240}, hex(0xe6ebf3)), kInk, 6);
    c.fill(Shape::circle({128, 126}, 88), radial({128, 118}, 88, hex(0xffffff), hex(0xeef2f8)));
    c.outline(Shape::circle({128, 126}, 88), hex(0xd7dfea), 5);
    shine(c, {82, 62}, {26, 10}, 0.6f, -35);
}

} // namespace

void barFrame(Canvas& c) { barShell(c, 512, 96, hex(0xffffff), hex(0x3b2a3d, 0.32f)); }

void barFill(Canvas& c) {
    // Sits 2 units inside the well of barFrame, which starts at 16. The far corner follows from
    // the shell's size: 512 - 18 = 494 and 96 - 18 = 78.
    const Shape fill = Shape::roundRect({18, 18, 494, 78}, 30);
    c.fill(fill, linear({0, 18}, hex(0xffffff), {0, 78}, hex(0xe2e2e8)));
    c.fill(Shape::roundRect({34, 25, 478, 40}, 8), hex(0xffffff, 0.7f), 3);
}

void loadingBarFrame(Canvas& c) { barShell(c, 800, 80, hex(0xfff4e0), hex(0x6b4a3a, 0.3f)); }

void loadingBarFill(Canvas& c) {
    // The same 18-unit margin against the 800 by 80 shell gives 782 and 62.
    const Shape fill = Shape::roundRect({18, 18, 782, 62}, 22);
    c.fill(fill, linear({0, 18}, hex(0xffc15a), {0, 62}, hex(0xff8a2a)));
    // Each stripe is 24 wide, leans 30 to the right and leaves a gap of 32. The loop overshoots
    // both ends, so the clip to the fill is needed: the stripe from x = 16 would otherwise stick
    // out past the left edge at 18.
    for (float x = -40; x < 820; x += 56) // candy stripes
        c.fill(Shape::polygon({{x, 62}, {x + 24, 62}, {x + 54, 18}, {x + 30, 18}}) & fill,
               hex(0xffffff, 0.22f));
    c.fill(Shape::roundRect({30, 23, 770, 34}, 5) & fill, hex(0xffffff, 0.5f), 3);
}

void button(Canvas& c) {
    const Shape body = Shape::roundRect({6, 6, 250, 122}, 40);
    c.fill(body, kInk);
    const Shape face = body.grown(-5);
    c.fill(face, hex(0xd9d9e2)); // the lip along the bottom
    // The face reaches down to 117 and this top stops at 106, which leaves an 11-unit lip. Its
    // radius of 35 is the body's 40 less the 5 of the rim.
    c.fill(Shape::roundRect({11, 11, 245, 106}, 35), linear({0, 11}, hex(0xffffff), {0, 106}, hex(0xf1f1f5)));
    c.fill(Shape::roundRect({28, 18, 228, 44}, 13), hex(0xffffff, 0.8f), 4);
}

void panel(Canvas& c) {
    const Shape body = Shape::roundRect({6, 6, 506, 506}, 56);
    c.fill(body.moved({0, 4}), hex(0x2a1d2b, 0.2f), 6);
    c.sticker(body.grown(-6), linear({0, 0}, hex(0xfffaf0), {0, 512}, hex(0xffeed6)), kInk, 6);
    c.outline(Shape::roundRect({26, 26, 486, 486}, 38), hex(0xf0dcbd), 4);
}

void arrowRight(Canvas& c) {
    c.useDesignWidth(256);
    const Shape arrow = arrowShape();
    c.sticker(arrow, linear({0, 60}, hex(0xffd65e), {0, 196}, hex(0xffa726)), kInk, 11);
    shine(c, {104, 116}, {50, 8}, 0.6f);
}

void arrowLeft(Canvas& c) {
    c.useDesignWidth(256);
    // Mirroring about 128, the middle of the design width, turns x = 40 into 216. The highlight
    // below is placed by hand at 256 - 104 = 152, so move both arrows' highlights together.
    const Shape arrow = arrowShape().mirroredX(128);
    c.sticker(arrow, linear({0, 60}, hex(0xffd65e), {0, 196}, hex(0xffa726)), kInk, 11);
    shine(c, {152, 116}, {50, 8}, 0.6f);
}

void close(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::circle({128, 128}, 104), linear({0, 24}, hex(0xff8080), {0, 232}, hex(0xe23f4a)), kInk,
              12);
    const Shape cross = Shape::stroke({{90, 90}, {166, 166}}, 30) | Shape::stroke({{166, 90}, {90, 166}}, 30);
    c.fill(cross, hex(0xffffff));
    shine(c, {96, 64}, {30, 12}, 0.45f, -30);
}

void badge(Canvas& c) {
    c.fill(Shape::circle({32, 32}, 28), kInk);
    // Radii 28, 26 and 20 give a 2-unit ink ring and a 6-unit white one.
    c.fill(Shape::circle({32, 32}, 26), hex(0xffffff));
    c.fill(Shape::circle({32, 32}, 20), linear({0, 12}, hex(0xff6464), {0, 52}, hex(0xe8282f)));
    shine(c, {26, 24}, {7, 4}, 0.7f, -30);
}

void joystickBase(Canvas& c) {
    c.useDesignWidth(256);
    c.fill(Shape::circle({128, 128}, 122), hex(0x1e1424, 0.32f));
    c.outline(Shape::circle({128, 128}, 110), hex(0xffffff, 0.6f), 6);
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Drawn once pointing up, then turned about the centre for the other directions. The tip
        // lies 98 from the centre, about 101 once grown, so it stays inside the ring at 110.
        const Shape tip = Shape::polygon({{128, 30}, {146, 52}, {110, 52}}).grown(3);
        c.fill(tip.rotated({128, 128}, a), hex(0xffffff, 0.7f));
    }
}

void joystickKnob(Canvas& c) {
    c.useDesignWidth(256);
    c.fill(Shape::circle({128, 136}, 112), hex(0x1e1424, 0.25f), 10);
    c.sticker(Shape::circle({128, 128}, 104), radial({104, 96}, 140, hex(0xffffff), hex(0xcfd6e3)), kInk, 8);
    c.outline(Shape::circle({128, 128}, 64), hex(0xb7c0d0, 0.8f), 5);
    shine(c, {96, 80}, {30, 14}, 0.7f, -30);
}

void foodFrame(Canvas& c) { plate(c); }

void foodFrameShop(Canvas& c) {
    plate(c);
    // The plate has already set the design width that the cart relies on. The green disc comes
    // last because it overlaps the basket's upper right corner.
    cartSymbol(c, {124, 132}, 0.55f);
    c.sticker(Shape::circle({186, 74}, 28), linear({0, 46}, hex(0x6ee07a), {0, 102}, hex(0x34b04a)), kInk, 6);
    c.fill(Shape::stroke({{170, 74}, {202, 74}}, 10) | Shape::stroke({{186, 58}, {186, 90}}, 10),
           hex(0xffffff));
}

} // namespace assetgen::ui
