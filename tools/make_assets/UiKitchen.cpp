#include "Motifs.h"
#include "UiPictures.h"

namespace assetgen::ui {

// A bathroom scale seen from the front, its needle leaning toward heavy: the pet's weight.
void weight(Canvas& c) {
    c.useDesignWidth(256);
    constexpr float ink = 9.0f;
    const Shape body = Shape::roundRect({22, 60, 234, 226}, 46);
    c.sticker(body, linear({0, 60}, hex(0x8fd3ff), {0, 226}, hex(0x3f93d9)), kInk, ink);
    shine(c, {84, 86}, {40, 10}, 0.5f);
    const Shape dial = Shape::circle({128, 132}, 56);
    c.sticker(dial, hex(0xfffbef), kInk, ink - 2);
    for (const Vec2& p : arcPoints({128, 132}, {44, 44}, 200, 340, 7))
        c.fill(Shape::circle(p, 5), kInk);
    c.fill(Shape::stroke({{128, 132}, {160, 98}}, 9), hex(0xff4b55));
    c.fill(Shape::circle({128, 132}, 10), kInk);
    for (float x : {64.0f, 192.0f})
        c.sticker(Shape::roundRect({x - 22, 196, x + 22, 214}, 8), hex(0x2f6fae), kInk, 4);
}

} // namespace assetgen::ui
