#include "UiPictures.h"

namespace assetgen::ui {

// A soap bubble as it sits on the pet: a nearly clear film, a blue rim that reads on pale fur
// and on the dark muzzle alike, a rainbow sheen just inside it and the window's glint.
void soapBubble(Canvas& c) {
    c.useDesignWidth(128);
    const Vec2 o{64, 64};
    constexpr float r = 58;
    c.fill(Shape::circle(o, r), radial(o, r, hex(0xffffff, 0.08f), hex(0xb9e2ff, 0.6f)));
    c.fill(Shape::circle(o, r) - Shape::circle(o, r - 4.5f), hex(0x5fa6e6, 0.95f));
    c.fill(Shape::stroke(arcPoints(o, {r - 10, r - 10}, 10, 150, 24), 5), hex(0xf49cff, 0.5f));
    c.fill(Shape::stroke(arcPoints(o, {r - 10, r - 10}, 150, 215, 12), 4), hex(0x8ff0d2, 0.45f));
    c.fill(Shape::stroke(arcPoints(o, {r * 0.68f, r * 0.68f}, 195, 262, 12), 10), hex(0xffffff, 0.95f));
    c.fill(Shape::circle({o.x + r * 0.42f, o.y + r * 0.4f}, 5.5f), hex(0xffffff, 0.9f));
}

} // namespace assetgen::ui
