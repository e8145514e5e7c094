#pragma once

#include <functional>
#include <vector>

namespace assetgen {

// A point or offset in drawing units (x right, y down); one unit is one pixel unless the
// canvas is told otherwise.
struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// An axis-aligned rectangle from (x0, y0) to (x1, y1).
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
};

// A filled region described by its signed distance (negative inside, in drawing units) and its
// bounds.
// Shapes combine and transform cheaply, so a picture is built like a little construction kit.
class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    // A shape from its bounds (nothing lies outside them) and its distance function.
    Shape(Box bounds, Distance distance);

    // Signed distance from p to the edge; negative inside.
    [[nodiscard]] float distance(Vec2 p) const { return distance_(p); }
    // Bounds that contain every point with a negative distance.
    [[nodiscard]] const Box& bounds() const { return bounds_; }

    // The shape grown outward by d pixels (shrunk for negative d).
    [[nodiscard]] Shape grown(float d) const;
    // The shape turned by degrees (clockwise on screen) about pivot.
    [[nodiscard]] Shape rotated(Vec2 pivot, float degrees) const;
    // The shape moved by offset.
    [[nodiscard]] Shape moved(Vec2 offset) const;
    // The shape mirrored left to right about the vertical line x = axis.
    [[nodiscard]] Shape mirroredX(float axis) const;
    // The union, difference and intersection of two shapes.
    [[nodiscard]] Shape operator|(const Shape& other) const;
    [[nodiscard]] Shape operator-(const Shape& other) const;
    [[nodiscard]] Shape operator&(const Shape& other) const;

    // A disc.
    static Shape circle(Vec2 centre, float radius);
    // An axis-aligned ellipse with the given half-axes.
    static Shape ellipse(Vec2 centre, Vec2 radii);
    // A rectangle with rounded corners (radius clamped to half the shorter side).
    static Shape roundRect(Box box, float radius);
    // A polygon through the given corners (either winding).
    static Shape polygon(std::vector<Vec2> points);
    // A closed smooth outline through the control points (Catmull-Rom).
    static Shape blob(const std::vector<Vec2>& points);
    // A line of the given width with round ends along an open path.
    static Shape stroke(std::vector<Vec2> path, float width);
    // A path whose width changes evenly from w0 at its start to w1 at its end.
    static Shape taper(const std::vector<Vec2>& path, float w0, float w1);
    // A regular star with the given number of points.
    static Shape star(Vec2 centre, float outer, float inner, int points, float degrees = 0);

private:
    Box bounds_;
    Distance distance_;
};

// Points along a circular arc from degrees a0 to a1 (0 = right, 90 = down), both ends included.
[[nodiscard]] std::vector<Vec2> arcPoints(Vec2 centre, Vec2 radii, float a0, float a1, int steps);
// A smooth open path through the control points (Catmull-Rom), steps points per span.
[[nodiscard]] std::vector<Vec2> splinePoints(const std::vector<Vec2>& points, int steps);
// Points of a quadratic curve from a through control c to b.
[[nodiscard]] std::vector<Vec2> curvePoints(Vec2 a, Vec2 c, Vec2 b, int steps = 16);

} // namespace assetgen
