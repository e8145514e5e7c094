/*
 * Exact geometry for boxes, spheres and capsules held in world space: ray entry with its surface
 * normal, point containment, sphere overlap and a size comparison. The factory functions clean the
 * sizes first, so the tests can count on non-negative extents, radii and segment lengths.
 * WorldShape::raycast picks a helper by kind and applies the distance limit to its result.
 * Capsules are reduced to a centre segment plus a radius, and the containment, overlap and ray
 * tests share that form. A ray that starts strictly inside a shape does not hit it.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Entry of a ray into a sphere whose inside does not hold the origin.
std::optional<float> sphereEntry(const Vec3& origin, const Vec3& dir, const Vec3& center, float radius) {
    const Vec3 m = origin - center;
    // Solves t*t + 2*b*t + c = 0, which holds only for a unit-length direction. From 5 units away,
    // aimed at the centre of a sphere of radius 1: b = -5, c = 24, disc = 1, so the entry is at 5
    // - 1 = 4.
    const float b = glm::dot(m, dir);
    const float c = glm::dot(m, m) - radius * radius;
    if (b > 0.0f && c > 0.0f) return std::nullopt; // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(0.0f, -b - std::sqrt(disc));
}

Vec3 closestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule with no straight part gives a segment of zero length; returning here avoids
    // dividing by zero.
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

float distance2(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

// The tolerance is relative above 1 and absolute below it: 1e-6 for a size of 0.5, 1e-4 for a size
// of 100.
bool near(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

// Slabs in the box's own frame: the ray is inside all three between the last entry and the
// first exit.
std::optional<ShapeHit> raycastBox(const WorldShape& box, const Ray& ray, float maxDistance) {
    const Vec3& half = box.halfExtents;
    const Quat inv = glm::inverse(box.rotation);
    const Vec3 lo = inv * (ray.origin - box.center);
    const Vec3 ld = inv * ray.direction;
    if (std::fabs(lo.x) < half.x && std::fabs(lo.y) < half.y && std::fabs(lo.z) < half.z)
        return std::nullopt; // starts inside
    float tMin = 0.0f;
    float tMax = maxDistance;
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab never crosses its planes, so it either misses for good or this
        // axis sets no limit; dividing would give huge or undefined distances.
        if (std::fabs(ld[i]) < 1e-12f) {
            if (std::fabs(lo[i]) > half[i]) return std::nullopt;
            continue;
        }
        // With half extent 1, origin -5 and direction 1 on this axis, the slab is entered at 4 and
        // left at 6. For a negative direction the two come out reversed, hence the swap.
        float t1 = (-half[i] - lo[i]) / ld[i];
        float t2 = (half[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 >= tMin) {
            tMin = t1;
            entryAxis = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // No slab was entered at or ahead of the origin, as when the ray starts on a face and points
    // outward.
    if (entryAxis < 0) return std::nullopt;
    Vec3 n(0.0f);
    // The normal faces against the ray on the axis entered last, and is then turned back into
    // world space.
    n[entryAxis] = ld[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return ShapeHit{tMin, box.rotation * n};
}

std::optional<ShapeHit> raycastSphere(const WorldShape& sphere, const Ray& ray) {
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    if (distance2(o, sphere.center) < sphere.radius * sphere.radius) return std::nullopt;
    auto t = sphereEntry(o, d, sphere.center, sphere.radius);
    if (!t) return std::nullopt;
    const Vec3 p = o + d * *t;
    return ShapeHit{*t, sphere.radius > 0.0f ? (p - sphere.center) / sphere.radius : -d};
}

// The side of a capsule from its cap centre `a` along its axis, the caps left out. The tests
// are written so that a NaN misses.
std::optional<ShapeHit> raycastCylinder(const WorldShape& capsule, const Ray& ray, const Vec3& a) {
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    const Vec3 axis = capsule.rotation * Vec3(0.0f, 1.0f, 0.0f);
    const float length = 2.0f * capsule.halfSegment;
    const Vec3 m = o - a;
    // Removing the part along the axis leaves a circle test in the plane across it. dd is shorter
    // than the unit direction for a slanted ray, so the quadratic keeps its leading factor qa.
    const Vec3 dd = d - axis * glm::dot(d, axis);
    const Vec3 mm = m - axis * glm::dot(m, axis);
    const float qa = glm::dot(dd, dd);
    if (!(qa > 1e-12f)) return std::nullopt; // along the axis: only the caps can be met
    const float qb = 2.0f * glm::dot(dd, mm);
    const float qc = glm::dot(mm, mm) - capsule.radius * capsule.radius;
    const float disc = qb * qb - 4.0f * qa * qc;
    if (!(disc >= 0.0f)) return std::nullopt;
    const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
    const float along = glm::dot(m + d * t, axis);
    // The infinite cylinder was solved, so a hit beyond either end of the segment is dropped here
    // and left to the caps.
    if (!(t >= 0.0f && along >= 0.0f && along <= length)) return std::nullopt;
    return ShapeHit{t, glm::normalize(o + d * t - (a + axis * along))};
}

// The capsule is a cylinder and two spheres; the ray enters it where it first enters one of them.
std::optional<ShapeHit> raycastCapsule(const WorldShape& capsule, const Ray& ray) {
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    const float radius = capsule.radius;
    auto [a, b] = capsule.segment();
    // The cap spheres lie within the capsule, so passing this test also meets sphereEntry's
    // condition that the origin is not inside.
    if (distance2(o, closestOnSegment(o, a, b)) < radius * radius) return std::nullopt;
    float best = std::numeric_limits<float>::infinity();
    Vec3 normal(0.0f);
    if (auto side = raycastCylinder(capsule, ray, a)) {
        best = side->distance;
        normal = side->normal;
    }
    for (const Vec3& cap : {a, b}) {
        auto t = sphereEntry(o, d, cap, radius);
        // A cap's inner half lies within the cylinder, where the side is met first; taking the
        // smallest distance discards such entries.
        if (t && *t < best) {
            best = *t;
            normal = radius > 0.0f ? (o + d * *t - cap) / radius : -d;
        }
    }
    if (!std::isfinite(best)) return std::nullopt;
    return ShapeHit{best, normal};
}

} // namespace

WorldShape WorldShape::box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    // Mirrored scales can make extents negative; the clamp in overlapsSphere needs -halfExtents to
    // be the lower bound.
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

WorldShape WorldShape::sphere(const Vec3& center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

WorldShape WorldShape::capsule(const Vec3& center, const Quat& rotation, float radius, float halfSegment) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = center;
    s.rotation = rotation;
    s.radius = std::fabs(radius);
    // A negative length becomes zero, which leaves a plain sphere.
    s.halfSegment = std::max(0.0f, halfSegment);
    return s;
}

// Ends are ordered along the local Y axis, lower first; raycastCylinder measures from the first
// one. Other kinds give their centre twice.
std::pair<Vec3, Vec3> WorldShape::segment() const {
    if (kind != Kind::Capsule) return {center, center};
    const Vec3 axis = rotation * Vec3(0.0f, 1.0f, 0.0f);
    return {center - axis * halfSegment, center + axis * halfSegment};
}

// The surface counts as inside here, while the ray tests reject only origins strictly inside.
bool WorldShape::contains(const Vec3& point) const {
    switch (kind) {
    case Kind::Box: {
        const Vec3 p = glm::abs(glm::inverse(rotation) * (point - center));
        return p.x <= halfExtents.x && p.y <= halfExtents.y && p.z <= halfExtents.z;
    }
    case Kind::Sphere:
        return distance2(point, center) <= radius * radius;
    case Kind::Capsule: {
        auto [a, b] = segment();
        return distance2(point, closestOnSegment(point, a, b)) <= radius * radius;
    }
    }
    return false;
}

bool WorldShape::overlapsSphere(const Vec3& sphereCenter, float sphereRadius) const {
    const float reach = std::fabs(sphereRadius);
    switch (kind) {
    case Kind::Box: {
        const Vec3 p = glm::inverse(rotation) * (sphereCenter - center);
        // The clamp finds the box point nearest to the sphere's centre, or the centre itself when
        // it is inside. For half extents of 1 and a centre at (3, 0, 0) that is (1, 0, 0), so a
        // radius of 2 just touches and counts.
        const Vec3 closest = glm::clamp(p, -halfExtents, halfExtents);
        return distance2(p, closest) <= reach * reach;
    }
    case Kind::Sphere:
        return distance2(sphereCenter, center) <= (radius + reach) * (radius + reach);
    case Kind::Capsule: {
        auto [a, b] = segment();
        return distance2(sphereCenter, closestOnSegment(sphereCenter, a, b)) <=
               (radius + reach) * (radius + reach);
    }
    }
    return false;
}

std::optional<ShapeHit> WorldShape::raycast(const Ray& ray, float maxDistance) const {
    std::optional<ShapeHit> hit;
    switch (kind) {
    case Kind::Box:
        hit = raycastBox(*this, ray, maxDistance);
        break;
    case Kind::Sphere:
        hit = raycastSphere(*this, ray);
        break;
    case Kind::Capsule:
        hit = raycastCapsule(*this, ray);
        break;
    }
    // The sphere and capsule helpers do not know the limit, so it is applied here; a hit exactly
    // at maxDistance is kept.
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

// Centre and rotation are left out, so a shape that only moved or turned still compares equal. A
// NaN size never does.
bool WorldShape::sameSize(const WorldShape& other) const {
    return kind == other.kind && near(halfExtents.x, other.halfExtents.x) &&
           near(halfExtents.y, other.halfExtents.y) && near(halfExtents.z, other.halfExtents.z) &&
           near(radius, other.radius) && near(halfSegment, other.halfSegment);
}

} // namespace platform
