/*
 * Works out where a picture lands inside its widget's rect and which part of it shows. drawnRect
 * gives the box; fillShape gives the visible polygon as fractions, from quad for bars and from
 * radial for pies. Both read the public settings afresh on each call, so a changed setting needs
 * no refresh.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 squareEdge(float degrees) {
    const float r = glm::radians(degrees);
    const Vec2 d(std::cos(r), std::sin(r));
    // Stretches the direction until its longer component is 0.5, which lands on the edge: at 45
    // degrees both are 0.707, so t is 0.707 and the point is (1, 1).
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::clamp(Vec2(0.5f) + d * t, Vec2(0.0f), Vec2(1.0f));
}

std::vector<Vec2> quad(Vec2 lo, Vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

std::vector<Vec2> radial(float amount, int origin, bool clockwise) {
    static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float turn = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    std::vector<float> corners; // sweep angles at which the edge passes a corner
    for (int k = 0; k < 4; ++k) {
        // The corner's angle from the start, measured in the turning direction; 720 keeps fmod's
        // operand positive. Clockwise from the top (90), the corner at 45 gives 45 and the one at
        // 135 gives -45 + 720, so 315.
        const float rel = std::fmod((45.0f + 90.0f * static_cast<float>(k) - start) * turn + 720.0f, 360.0f);
        if (rel < sweep) corners.push_back(rel);
    }
    // A clockwise sweep meets the corners in another order than k does, and the outline would
    // cross itself unsorted.
    std::sort(corners.begin(), corners.end());
    std::vector<Vec2> shape{Vec2(0.5f), squareEdge(start)};
    for (float rel : corners)
        shape.push_back(squareEdge(start + turn * rel));
    shape.push_back(squareEdge(start + turn * sweep));
    return shape;
}

} // namespace

void Image::setFillAmount(float amount) {
    // std::clamp hands NaN back unchanged, hence the separate test.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::drawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite) return rect;
    const Sprite::Rect& px = sprite->rect();
    if (px.width <= 0.0f || px.height <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return rect;
    // The tighter axis decides: a 200x100 picture in a 300x300 rect gets min(1.5, 3) and becomes
    // 300x150.
    const float scale = std::min(rect.size.x / px.width, rect.size.y / px.height);
    const Vec2 size(px.width * scale, px.height * scale);
    return {rect.centre() - size * 0.5f, size};
}

std::vector<Vec2> Image::fillShape() const {
    if (type == Type::Simple) return quad(Vec2(0.0f), Vec2(1.0f));
    const float a = fillAmount_;
    if (a <= 0.0f) return {};
    switch (fillMethod) {
    case FillMethod::Horizontal:
        return fillOrigin == Right ? quad({1.0f - a, 0.0f}, {1.0f, 1.0f}) : quad({0.0f, 0.0f}, {a, 1.0f});
    case FillMethod::Vertical:
        return fillOrigin == Top ? quad({0.0f, 1.0f - a}, {1.0f, 1.0f}) : quad({0.0f, 0.0f}, {1.0f, a});
    case FillMethod::Radial360:
        return radial(a, fillOrigin, fillClockwise);
    }
    return {};
}

} // namespace platform
