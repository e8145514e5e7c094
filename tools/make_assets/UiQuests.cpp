#include "Motifs.h"
#include "UiPictures.h"

namespace assetgen::ui {

// The claimed mark of a daily quest: a white tick on a green disc.
void tick(Canvas& c) {
    c.useDesignWidth(256);
    c.sticker(Shape::circle({128, 128}, 104), linear({0, 24}, hex(0x7fe08a), {0, 232}, hex(0x2fa84a)), kInk,
              12);
    const Shape mark = Shape::stroke({{74, 132}, {112, 170}, {184, 92}}, 32);
    c.fill(mark.grown(6), hex(0x1f6e33, 0.35f), 4);
    c.fill(mark, hex(0xffffff));
    shine(c, {96, 64}, {30, 12}, 0.45f, -30);
}

} // namespace assetgen::ui
