/*
 * Draws the house icon in a 256-unit design square and wraps it in one PNG job per desktop size.
 * Parts are painted back to front, so the roof covers the chimney's foot and the top of the walls.
 */
#include "AppIcon.h"

#include "Encoders.h"
#include "Motifs.h"

#include <string>

namespace assetgen {
namespace {

Paint vertical(std::uint32_t top, std::uint32_t bottom, float y0, float y1) {
    return linear({0, y0}, hex(top), {0, y1}, hex(bottom));
}

// The sizes desktops look for.
constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

} // namespace

void appIcon(Canvas& c) {
    c.useDesignWidth(256);
    const Shape chimney = Shape::roundRect({170, 34, 198, 100}, 6);
    c.sticker(chimney, hex(0xb5763a), kInk, 10);
    const Shape walls = Shape::roundRect({46, 110, 210, 232}, 20);
    c.sticker(walls, vertical(0xfff6e6, 0xf6dcb6, 110, 232), kInk, 12);
    // Growing by 10 moves the triangle's top from 22 to 12 and its base from 126 to 136, the same
    // span the gradient uses.
    const Shape roof = Shape::polygon({{128, 22}, {238, 126}, {18, 126}}).grown(10);
    c.sticker(roof, vertical(0xff8a6a, 0xe8503f, 12, 136), kInk, 12);
    if (c.width() >= 48) // on the smallest sizes a shine only blurs the roof
        shine(c, {96, 74}, {30, 7}, 0.45f, -38);
    c.fill(pawPrint({128, 188}, 78), hex(0xe58e34));
}

std::vector<AssetJob> desktopIconJobs() {
    std::vector<AssetJob> jobs;
    for (int size : kThemeSizes) {
        const std::string n = std::to_string(size);
        // Takes size by value, because the job runs after this loop has ended.
        jobs.push_back({"icons/hicolor/" + n + "x" + n + "/apps/pawhouse.png", [size] {
                            Canvas canvas(size, size);
                            appIcon(canvas);
                            return encodePng(canvas.rgba(), size, size);
                        }});
    }
    return jobs;
}

} // namespace assetgen
