/*
 * Implements the scalar, vector and rotation helpers on top of glm. Angles come in and go out in
 * degrees and are converted to radians only around the trigonometric calls. The Euler conversions
 * share one order, Ry * Rx * Rz, and must change together. The rotation helpers build on each
 * other: rotateTowards measures with angleBetween and then takes a fraction of the arc through
 * slerp.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

// For example 2.5 gives 2 and 3.5 gives 4.
double roundToEven(double value) {
    // nearbyint honours the current rounding mode, which is round-half-to-even by default.
    return std::nearbyint(value);
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters for a negative maxDelta, where the division below would otherwise be 0
    // / 0.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

// The axis may have any length except zero, as it is normalized here.
Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat eulerToQuat(const Vec3& degrees) {
    Quat qx = angleAxis(degrees.x, Vec3(1, 0, 0));
    Quat qy = angleAxis(degrees.y, Vec3(0, 1, 0));
    Quat qz = angleAxis(degrees.z, Vec3(0, 0, 1));
    // Quaternion products apply right to left, so z acts first.
    return qy * qx * qz;
}

namespace {
// Brings an angle into 0 up to but not including 360: -30 becomes 330, and values within 1e-4 of a
// full turn become 0 so that rounding noise does not show as 359.9999.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
} // namespace

Vec3 quatToEuler(const Quat& q) {
    // Rotation matrix of R = Ry * Rx * Rz; m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sinX = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Both atan2 calls rely on a common factor cos x, which nearly vanishes here: the limit is
    // reached about 0.26 degrees from straight up or down.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the result lies in 0..180. For a
    // quarter turn the dot is 0.7071, and 2 * acos gives 90.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    // Negating b keeps its rotation but selects the shorter way round.
    return glm::normalize(glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, clamp01(t)));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = angleBetween(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return slerp(from, to, maxDegrees / angle);
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < kEpsilon) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 u = up;
    Vec3 r = glm::cross(u, f);
    // Also covers a zero up vector.
    if (glm::length(r) < kEpsilon) {
        // Forward parallel to up: pick any perpendicular right axis.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Recomputed so the three axes are perpendicular, as quat_cast needs a pure rotation matrix.
    u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Vec3 heading(float degrees) {
    float a = glm::radians(degrees);
    return {std::sin(a), 0.0f, std::cos(a)};
}

Vec3 forwardOf(const Quat& rotation) { return rotation * Vec3(0, 0, 1); }
Vec3 upOf(const Quat& rotation) { return rotation * Vec3(0, 1, 0); }
Vec3 rightOf(const Quat& rotation) { return rotation * Vec3(1, 0, 0); }

} // namespace platform
