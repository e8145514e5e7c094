#pragma once
// Vector conventions and the few numeric helpers the game needs beyond glm and <cmath>.
// Axes: x right, y up, z forward (left-handed). Euler angles in degrees, applied z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An RGBA colour with components in 0..1.
using Color = glm::vec4;

/// Rounds to the nearest whole number; an exact half goes to the even neighbour.
[[nodiscard]] double roundToEven(double value);

/// Clamps to 0..1.
[[nodiscard]] float clamp01(float value);

/// Linear interpolation with t clamped to 0..1.
[[nodiscard]] float lerp(float a, float b, float t);
[[nodiscard]] Vec3 lerp(const Vec3& a, const Vec3& b, float t);

/// Moves current toward target by at most maxDelta, never overshooting.
[[nodiscard]] float moveTowards(float current, float target, float maxDelta);
[[nodiscard]] Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);

/// The rotation built from Euler angles in degrees (z first, then x, then y).
[[nodiscard]] Quat eulerToQuat(const Vec3& degrees);

/// Euler angles in degrees (each in 0..360) of a rotation, inverse of eulerToQuat.
[[nodiscard]] Vec3 quatToEuler(const Quat& q);

/// A rotation about an axis by an angle in degrees.
[[nodiscard]] Quat angleAxis(float degrees, const Vec3& axis);

/// The angle in degrees between two rotations.
[[nodiscard]] float angleBetween(const Quat& a, const Quat& b);

/// Rotates from toward to by at most maxDegrees.
[[nodiscard]] Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
/// A zero forward gives the identity.
[[nodiscard]] Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

/// Spherical interpolation with t clamped to 0..1, along the shorter arc.
[[nodiscard]] Quat slerp(const Quat& a, const Quat& b, float t);

/// The heading direction (sin a, 0, cos a) for an angle a in degrees about the vertical axis.
[[nodiscard]] Vec3 heading(float degrees);

/// Direction helpers of a rotation.
[[nodiscard]] Vec3 forwardOf(const Quat& rotation);
[[nodiscard]] Vec3 upOf(const Quat& rotation);
[[nodiscard]] Vec3 rightOf(const Quat& rotation);

/// A small tolerance for comparisons in tests and geometry.
inline constexpr float kEpsilon = 1e-5f;

} // namespace platform
