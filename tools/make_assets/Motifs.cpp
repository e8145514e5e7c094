/*
 * Builds small drawing pieces on top of Shape and Canvas. Some functions only return points or a
 * Shape, so the caller can still combine, grow or turn the result; the others paint straight onto
 * the canvas they are given, working from back to front. No state is kept between calls. Sizes are
 * in pixels with y pointing down, which decides the sign of every offset and angle.
 */
#include "Motifs.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// With y down, the usual rotation formula turns clockwise: (1, 0) about the origin by 90 degrees
// becomes (0, 1), below the pivot.
Vec2 turnAbout(Vec2 p, Vec2 pivot, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const Vec2 q = p - pivot;
    return {pivot.x + q.x * std::cos(a) - q.y * std::sin(a), pivot.y + q.x * std::sin(a) + q.y * std::cos(a)};
}

std::vector<Vec2> offsetPath(const std::vector<Vec2>& path, float d) {
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, which averages
        // the two segments at a bend. The ends have one neighbour, so the index clamps to the
        // point itself. A path of one point gives a zero direction; the floor on len prevents a
        // division by zero and the point comes back unmoved.
        const Vec2 a = path[i == 0 ? 0 : i - 1];
        const Vec2 b = path[std::min(i + 1, path.size() - 1)];
        const Vec2 dir = b - a;
        const float len = std::max(std::sqrt(dir.x * dir.x + dir.y * dir.y), 1e-4f);
        // With y pointing down, (-dy, dx) lies to the right of travel.
        out.push_back({path[i].x - dir.y / len * d, path[i].y + dir.x / len * d});
    }
    return out;
}

std::vector<Vec2> mirrored(std::vector<Vec2> points, float axis) {
    for (Vec2& p : points)
        p.x = 2 * axis - p.x;
    return points;
}

void stickerGroup(Canvas& canvas, const std::vector<Part>& parts, float outlineWidth) {
    // All the ink goes down before any paint. Drawn part by part, the outline of a later part
    // would cut across the paint of an earlier one.
    for (const Part& part : parts)
        canvas.fill(part.shape.grown(outlineWidth), kInk);
    for (const Part& part : parts)
        canvas.fill(part.shape, part.paint);
}

Shape pawPrint(Vec2 c, float size, float degrees) {
    const float s = size / 100.0f;
    Shape paw = Shape::blob({{c.x - 30 * s, c.y + 18 * s},
                             {c.x - 22 * s, c.y - 4 * s},
                             {c.x, c.y - 12 * s},
                             {c.x + 22 * s, c.y - 4 * s},
                             {c.x + 30 * s, c.y + 18 * s},
                             {c.x + 14 * s, c.y + 32 * s},
                             {c.x, c.y + 28 * s},
                             {c.x - 14 * s, c.y + 32 * s}});
    // Each outer toe leans about its own centre before it joins the pad, so its position stays
    // put.
    paw = paw | Shape::ellipse({c.x - 38 * s, c.y - 20 * s}, {11 * s, 14 * s})
                    .rotated({c.x - 38 * s, c.y - 20 * s}, -20);
    paw = paw | Shape::ellipse({c.x - 14 * s, c.y - 40 * s}, {12 * s, 15 * s});
    paw = paw | Shape::ellipse({c.x + 14 * s, c.y - 40 * s}, {12 * s, 15 * s});
    paw = paw | Shape::ellipse({c.x + 38 * s, c.y - 20 * s}, {11 * s, 14 * s})
                    .rotated({c.x + 38 * s, c.y - 20 * s}, 20);
    return degrees == 0 ? paw : paw.rotated(c, degrees);
}

Shape heart(Vec2 c, float size) {
    const float s = size / 100.0f;
    // The curve passes through all eight points, clockwise from the notch, and rounds both the
    // notch and the bottom tip.
    return Shape::blob({{c.x, c.y - 22 * s},
                        {c.x + 24 * s, c.y - 40 * s},
                        {c.x + 48 * s, c.y - 22 * s},
                        {c.x + 36 * s, c.y + 10 * s},
                        {c.x, c.y + 42 * s},
                        {c.x - 36 * s, c.y + 10 * s},
                        {c.x - 48 * s, c.y - 22 * s},
                        {c.x - 24 * s, c.y - 40 * s}});
}

Shape sparkle(Vec2 c, float r) {
    // The inner corners sit close to the centre, at (2.2, -2.2) for r = 10, which keeps the arms
    // thin.
    const float w = r * 0.22f;
    return Shape::polygon({{c.x, c.y - r},
                           {c.x + w, c.y - w},
                           {c.x + r, c.y},
                           {c.x + w, c.y + w},
                           {c.x, c.y + r},
                           {c.x - w, c.y + w},
                           {c.x - r, c.y},
                           {c.x - w, c.y - w}});
}

void shine(Canvas& canvas, Vec2 c, Vec2 r, float alpha, float degrees) {
    Shape spot = Shape::ellipse(c, r);
    if (degrees != 0) spot = spot.rotated(c, degrees);
    canvas.fill(spot, hex(0xffffff, alpha), std::min(r.x, r.y) * 0.6f);
}

void groundShadow(Canvas& canvas, Vec2 c, Vec2 r) {
    canvas.fill(Shape::ellipse(c, r), hex(0x2a1d2b, 0.18f), 10);
}

void cartoonEye(Canvas& canvas, Vec2 c, float r, Vec2 look) {
    canvas.sticker(Shape::circle(c, r), hex(0xffffff), kInk, std::max(2.5f, r * 0.22f));
    // A look of (1, 0) with r = 20 moves the pupil 7 pixels; its radius of 11.6 then reaches 18.6,
    // still within the white.
    const Vec2 pupil{c.x + look.x * r * 0.35f, c.y + look.y * r * 0.35f};
    canvas.fill(Shape::circle(pupil, r * 0.58f), kInk);
    canvas.fill(Shape::circle({pupil.x - r * 0.2f, pupil.y - r * 0.22f}, r * 0.2f), hex(0xffffff));
}

void smile(Canvas& canvas, Vec2 c, float w, float width) {
    // With y down, 20 to 160 degrees is the lower side of the ellipse, so the ends turn up.
    canvas.fill(Shape::stroke(arcPoints(c, {w / 2, w / 2.6f}, 20, 160, 16), width), kInk);
}

} // namespace assetgen
