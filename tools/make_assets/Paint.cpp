/*
 * Makes paints as closures that copy their settings and return the colour of one point at a time,
 * leaving the blending to mix.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1) {
    const Vec2 d = p1 - p0;
    const float len2 = d.x * d.x + d.y * d.y;
    return [=](Vec2 p) {
        const Vec2 q = p - p0;
        // Projects p onto the line: halfway gives 0.5. If both ends coincide, c0 is used
        // everywhere.
        const float t = len2 > 0 ? std::clamp((q.x * d.x + q.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
        return mix(c0, c1, t);
    };
}

Paint radial(Vec2 centre, float radius, Color c0, Color c1) {
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        // The radius must be above 0, as the centre would otherwise compute 0 / 0.
        const float t = std::clamp(std::sqrt(q.x * q.x + q.y * q.y) / radius, 0.0f, 1.0f);
        return mix(c0, c1, t);
    };
}

} // namespace assetgen
