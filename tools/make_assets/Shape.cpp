/*
 * Describes a shape as a bounding box and a signed distance function: negative inside, 0 on the
 * edge, positive outside. Basic shapes compute the distance from their geometry, while transforms
 * and set operators wrap the functions of their operands in a new one, so a finished shape is a
 * nest of calls run for each point asked about. Operands are never changed. Unions rely on the
 * boxes: outside its box, a shape must not report a distance smaller than that to the box. The
 * functions at the end make point lists that can serve as paths or outlines.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace assetgen {
namespace {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Takes the cosine and sine ready-made so that one angle can serve many points; passing -s turns
// the other way.
Vec2 turn(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

// Needs at least one point, since it starts from the first.
Box boundsOf(const std::vector<Vec2>& points, float margin) {
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2& p : points) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    // h is how far along the segment the nearest point lies. For a segment from (0, 0) to (10, 0)
    // and p = (12, 5), 1.2 clamps to 1 and the distance is measured to the end, about 5.39. A
    // segment of no length counts as the point a.
    const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}

// Distance from p to the box; 0 inside it.
float boxDistance(Vec2 p, const Box& b) {
    const float dx = std::max({b.x0 - p.x, 0.0f, p.x - b.x1});
    const float dy = std::max({b.y0 - p.y, 0.0f, p.y - b.y1});
    return std::sqrt(dx * dx + dy * dy);
}

// Runs from p1 at t = 0 to p2 at t = 1. The outer points only set the slope at the ends, (p2 - p0)
// / 2 at p1, so consecutive pieces join without a kink.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

Shape::Shape(Box bounds, Distance distance) : bounds_(bounds), distance_(std::move(distance)) {}

Shape Shape::grown(float d) const {
    Distance inner = distance_;
    // Shrinking keeps the old bounds: they stay valid, and a union may rely on a shape never
    // being nearer than its bounds.
    const float g = std::max(d, 0.0f);
    const Box b = bounds_;
    // Subtracting d moves the edge outward: a circle of radius 10 grown by 3 reports 0 at 13
    // pixels from its centre. A negative d shrinks it.
    return {{b.x0 - g, b.y0 - g, b.x1 + g, b.y1 + g}, [inner, d](Vec2 p) { return inner(p) - d; }};
}

Shape Shape::rotated(Vec2 pivot, float degrees) const {
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    const Box b = bounds_;
    // The new box must enclose the turned corners and can be larger than the old one: a 10 by 10
    // box turned by 45 degrees becomes about 14.1 wide.
    std::vector<Vec2> corners{{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
    for (Vec2& corner : corners)
        corner = pivot + turn(corner - pivot, c, s);
    // The shape itself stays as it is; the query point is turned back by the opposite angle
    // instead. Turning keeps lengths, so the distance remains correct.
    Distance inner = distance_;
    return {boundsOf(corners, 0),
            [inner, pivot, c, s](Vec2 p) { return inner(pivot + turn(p - pivot, c, -s)); }};
}

Shape Shape::moved(Vec2 offset) const {
    Distance inner = distance_;
    const Box b = bounds_;
    return {{b.x0 + offset.x, b.y0 + offset.y, b.x1 + offset.x, b.y1 + offset.y},
            [inner, offset](Vec2 p) { return inner(p - offset); }};
}

Shape Shape::mirroredX(float axis) const {
    Distance inner = distance_;
    const Box b = bounds_;
    // Left and right swap: with the axis at 50, a box from 10 to 30 becomes 70 to 90. Swapping
    // them keeps x0 below x1.
    return {{2 * axis - b.x1, b.y0, 2 * axis - b.x0, b.y1}, [inner, axis](Vec2 p) {
                return inner({2 * axis - p.x, p.y});
            }};
}

Shape Shape::operator|(const Shape& other) const {
    Distance a = distance_;
    Distance b = other.distance_;
    const Box ba = bounds_;
    const Box bb = other.bounds_;
    const Box u{std::min(ba.x0, bb.x0), std::min(ba.y0, bb.y0), std::max(ba.x1, bb.x1),
                std::max(ba.y1, bb.y1)};
    // Outside its bounds a shape is never nearer than they are, so the far side can often be
    // skipped: this keeps unions of many parts (the title's letters) cheap.
    return {u, [a, b, ba, bb](Vec2 p) {
                const float la = boxDistance(p, ba);
                const float lb = boxDistance(p, bb);
                // The side with the nearer box goes first, as it is likelier to make the other
                // unnecessary. If a is 3 away and the box of b is 8 away, b cannot win.
                if (la <= lb) {
                    const float da = a(p);
                    // The test lb > 0 matters inside the other box, where lb is 0 and says nothing
                    // about depth. With da = -2 and b at -6, comparing 0 with -2 alone would skip
                    // b and lose the deeper value.
                    return lb > 0 && lb >= da ? da : std::min(da, b(p));
                }
                const float db = b(p);
                return la > 0 && la >= db ? db : std::min(db, a(p));
            }};
}

Shape Shape::operator-(const Shape& other) const {
    Distance a = distance_;
    Distance b = other.distance_;
    // Negating b swaps its inside and outside, so a point must be in a and out of b. Cutting never
    // extends the shape, so the old box still holds.
    return {bounds_, [a, b](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Shape Shape::operator&(const Shape& other) const {
    Distance a = distance_;
    Distance b = other.distance_;
    // The smaller of the two bounds: tighter than both would be is not safe for unions, since
    // max(a, b) can be nearer than the overlap of the two boxes.
    const auto area = [](const Box& x) { return (x.x1 - x.x0) * (x.y1 - x.y0); };
    // Either box encloses the overlap, so either is valid.
    const Box i = area(bounds_) <= area(other.bounds_) ? bounds_ : other.bounds_;
    return {i, [a, b](Vec2 p) { return std::max(a(p), b(p)); }};
}

Shape Shape::circle(Vec2 centre, float radius) {
    return {{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
            [centre, radius](Vec2 p) { return length(p - centre) - radius; }};
}

Shape Shape::ellipse(Vec2 centre, Vec2 radii) {
    // A close approximation that is exact on the edge, which is all the anti-aliasing needs.
    return {{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y},
            [centre, radii](Vec2 p) {
                const Vec2 q = p - centre;
                // k0 is 1 on the edge and less inside; dividing by k1 turns the excess into
                // pixels. With radii 20 and 10 and a point 30 to the right, k0 is 1.5 and k1 is
                // 0.075, giving 10. Both radii must be above 0.
                const float k0 = length({q.x / radii.x, q.y / radii.y});
                const float k1 = length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                // At the centre both values are 0 and the division would fail; the nearest edge is
                // the smaller radius away.
                if (k1 <= 0) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.0f) / k1;
            }};
}

Shape Shape::roundRect(Box box, float radius) {
    const Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    const Vec2 half{(box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2};
    // A radius too large for the box is cut to half the shorter side, which gives a pill shape.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return {
        box, [centre, half, r](Vec2 p) {
            // The absolute values fold all four corners into one, measured from the centre of its
            // arc. With half sizes 20 and 10 and r = 4, the sharp corner gives q = (4, 4) and a
            // distance of 5.66 - 4 = 1.66, just outside.
            const Vec2 q{std::abs(p.x - centre.x) - (half.x - r), std::abs(p.y - centre.y) - (half.y - r)};
            const float outside = length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
            // The second term is the negative depth within the inner box and is 0 elsewhere.
            return outside + std::min(std::max(q.x, q.y), 0.0f) - r;
        }};
}

Shape Shape::polygon(std::vector<Vec2> points) {
    // The box has to be computed before the points are moved into the closure.
    const Box box = boundsOf(points, 0);
    return {box, [pts = std::move(points)](Vec2 p) {
                // Distances stay squared until the return, so only one root is taken per query.
                float d = dot(p - pts[0], p - pts[0]);
                float sign = 1.0f;
                // j trails i and starts at the last point, which closes the outline.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
                    const Vec2 e = pts[j] - pts[i];
                    const Vec2 w = p - pts[i];
                    const float h = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
                    const Vec2 b = w - e * h;
                    d = std::min(d, dot(b, b));
                    // The sign flips for each edge that crosses the horizontal line through p on
                    // one side of it; an odd number of flips means inside. Using >= at one end and
                    // < at the other counts a corner shared by two edges once. The direction in
                    // which the points run does not matter.
                    const bool c1 = p.y >= pts[i].y;
                    const bool c2 = p.y < pts[j].y;
                    const bool c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(d);
            }};
}

Shape Shape::blob(const std::vector<Vec2>& points) {
    constexpr int kSteps = 10;
    const std::size_t n = points.size();
    std::vector<Vec2> outline;
    outline.reserve(n * kSteps);
    // The indices wrap round to close the curve, and adding n before subtracting 1 keeps the
    // unsigned index from going below 0. Each piece stops short of its end, where the next begins,
    // so 8 points give 80 corners with no repeats.
    for (std::size_t i = 0; i < n; ++i)
        for (int k = 0; k < kSteps; ++k)
            outline.push_back(catmullRom(points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                                         points[(i + 2) % n], static_cast<float>(k) / kSteps));
    return polygon(std::move(outline));
}

Shape Shape::stroke(std::vector<Vec2> path, float width) {
    // Measuring to the nearest segment rounds the ends and bends by itself, and a path of one
    // point becomes a dot. The path must not be empty.
    const float half = width / 2;
    const Box box = boundsOf(path, half);
    return {box, [pts = std::move(path), half](Vec2 p) {
                float d = length(p - pts[0]);
                for (std::size_t i = 1; i < pts.size(); ++i)
                    d = std::min(d, segmentDistance(p, pts[i - 1], pts[i]));
                return d - half;
            }};
}

Shape Shape::taper(const std::vector<Vec2>& path, float w0, float w1) {
    // along holds the length travelled up to each point, so the width follows distance rather than
    // the number of points. For widths 10 to 2 over 100 pixels, the width at 25 is 8.
    std::vector<float> along(path.size(), 0.0f);
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + length(path[i] - path[i - 1]);
    // The floor avoids a division by zero when all the points coincide.
    const float total = std::max(along.back(), 1e-3f);
    const float widest = std::max(w0, w1) / 2;
    const Box box = boundsOf(path, widest);
    return {box, [path, along, total, w0, w1](Vec2 p) {
                // A path of a single point has no segments and keeps this huge distance, so
                // nothing of it shows.
                float d = 1e9f;
                for (std::size_t i = 1; i < path.size(); ++i) {
                    const Vec2 pa = p - path[i - 1];
                    const Vec2 ba = path[i] - path[i - 1];
                    const float len2 = dot(ba, ba);
                    const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                    const float at = (along[i - 1] + h * (along[i] - along[i - 1])) / total;
                    d = std::min(d, length(pa - ba * h) - (w0 + (w1 - w0) * at) / 2);
                }
                return d;
            }};
}

Shape Shape::star(Vec2 centre, float outer, float inner, int points, float degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // With y down, -90 degrees points the first tip straight up. Tips and notches alternate,
        // so a star of 5 has a corner every 36 degrees.
        const float a =
            radians(degrees - 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = (i % 2 == 0) ? outer : inner;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return polygon(std::move(corners));
}

std::vector<Vec2> arcPoints(Vec2 centre, Vec2 radii, float a0, float a1, int steps) {
    std::vector<Vec2> points;
    // Includes both ends, so 16 steps give 17 points. steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        const float a = radians(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> splinePoints(const std::vector<Vec2>& points, int steps) {
    std::vector<Vec2> path;
    const std::size_t n = points.size();
    if (n < 2) return points;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An open path has nothing beyond its ends, so the end point stands in for its missing
        // neighbour.
        const Vec2 p0 = points[i == 0 ? 0 : i - 1];
        const Vec2 p3 = points[std::min(i + 2, n - 1)];
        for (int k = 0; k < steps; ++k)
            path.push_back(catmullRom(p0, points[i], points[i + 1], p3,
                                      static_cast<float>(k) / static_cast<float>(steps)));
    }
    // Each piece leaves out its own end, so the final point is added here: 3 points at 8 steps
    // give 17.
    path.push_back(points.back());
    return path;
}

std::vector<Vec2> curvePoints(Vec2 a, Vec2 c, Vec2 b, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        // The curve starts at a, ends at b and is only drawn toward c. From (0, 0) by (10, 20) to
        // (20, 0), the midpoint is (10, 10).
        points.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
    return points;
}

} // namespace assetgen
