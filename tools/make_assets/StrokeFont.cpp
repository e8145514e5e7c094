/*
 * Draws words as one combined shape made of strokes of a single thickness. A glyph is a set of
 * centre lines in a unit box; a letter scales them to the font's size, strokes them and joins the
 * results, and a word places its letters along a pen that moves right by each advance. Measuring
 * sums the same advances, so it agrees with drawing.
 */
#include "StrokeFont.h"

#include <optional>
#include <vector>

namespace assetgen {
namespace {

// Share of the letter height each glyph's centre lines span across.
float glyphWidth(char letter) {
    switch (letter) {
    case 'W':
        return 1.05f;
    case 'O':
        return 0.8f;
    case 'A':
    case 'H':
    case 'U':
        return 0.68f;
    default:
        return 0.58f;
    }
}

using Path = std::vector<Vec2>;

// Centre lines of a glyph in a unit box (x 0..1 across, y 0..1 down).
std::vector<Path> glyph(char letter) {
    switch (letter) {
    case 'P': {
        Path bowl{{0, 1}, {0, 0}, {0.45f, 0}};
        for (const Vec2& p : arcPoints({0.45f, 0.27f}, {0.55f, 0.27f}, -90, 90, 16))
            bowl.push_back(p);
        bowl.push_back({0, 0.54f});
        return {bowl};
    }
    case 'A':
        return {{{0, 1}, {0.5f, 0}, {1, 1}}, {{0.24f, 0.64f}, {0.76f, 0.64f}}};
    case 'W':
        return {{{0, 0}, {0.22f, 1}, {0.5f, 0.38f}, {0.78f, 1}, {1, 0}}};
    case 'H':
        return {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}};
    case 'O':
        return {arcPoints({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360, 40)};
    case 'U': {
        Path cup{{0, 0}};
        for (const Vec2& p : arcPoints({0.5f, 0.55f}, {0.5f, 0.45f}, 180, 0, 20))
            cup.push_back(p);
        cup.push_back({1, 0});
        return {cup};
    }
    case 'S': {
        // Angles grow clockwise on screen, so this falling range runs over the top and down the
        // left side to (0.5, 0.52), where the second arc takes over at (0.5, 0.5).
        Path s = arcPoints({0.5f, 0.26f}, {0.5f, 0.26f}, -15, -270, 20);
        for (const Vec2& p : arcPoints({0.5f, 0.75f}, {0.5f, 0.25f}, -90, 165, 20))
            s.push_back(p);
        return {s};
    }
    case 'E':
        return {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}};
    default:
        return {};
    }
}

} // namespace

// Half a stroke sticks out on each side of the centre lines, and the remaining quarter is the gap.
// With height 100 and weight 20, 'O' advances 80 + 25 = 105.
float StrokeFont::advance(char letter) const { return glyphWidth(letter) * height_ + weight_ * 1.25f; }

float StrokeFont::width(std::string_view text) const {
    float w = 0;
    for (char ch : text)
        w += advance(ch);
    // The last letter has no gap after it.
    return w - weight_ * 0.25f;
}

Shape StrokeFont::letter(char letter, Vec2 origin) const {
    const float half = weight_ / 2;
    const float w = glyphWidth(letter) * height_;
    // Leaves room for half a stroke above and below, so the ink ends exactly at the letter height.
    const float h = height_ - weight_;
    std::optional<Shape> shape;
    for (const Path& unit : glyph(letter)) {
        Path path;
        for (const Vec2& p : unit)
            path.push_back({origin.x + half + p.x * w, origin.y + half + p.y * h});
        const Shape stroke = Shape::stroke(path, weight_);
        shape = shape ? (*shape | stroke) : stroke;
    }
    return shape ? *shape : Shape::circle(origin, 0);
}

Shape StrokeFont::word(std::string_view text, Vec2 origin) const {
    std::optional<Shape> shape;
    Vec2 pen = origin;
    for (char ch : text) {
        // An unknown character draws nothing but still moves the pen by the default width.
        if (!glyph(ch).empty()) {
            const Shape l = letter(ch, pen);
            shape = shape ? (*shape | l) : l;
        }
        pen.x += advance(ch);
    }
    return shape ? *shape : Shape::circle(origin, 0);
}

} // namespace assetgen
