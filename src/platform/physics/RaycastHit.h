#pragma once
// The result of a ray query.

#include "platform/math/Math.h"

namespace platform {

class Collider;
class GameObject;

struct RaycastHit {
    /// Where the ray met the collider, in world space.
    Vec3 point{0.0f};
    /// The collider's surface normal there, pointing out of it.
    Vec3 normal{0.0f, 1.0f, 0.0f};
    /// Distance from the ray's origin to the point.
    float distance = 0.0f;
    /// The collider hit; valid until the end of the frame.
    Collider* collider = nullptr;
    /// The collider's object.
    GameObject* gameObject = nullptr;
};

} // namespace platform
