#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using detail::BulletBody;
using detail::BulletWorld;

// The capsule stops this far short of a contact, so the next sweep starts apart from it.
constexpr float kContactGap = 1e-3f;
constexpr int kMaxSlides = 4;

struct Slide {
    Vec3 end{0.0f};
    CollisionFlags flags = CollisionFlags::None;
    float groundNormalY = -1.0f; // the most level ground touched
};

CollisionFlags classify(const Vec3& normal) {
    if (normal.y > 0.1f) return CollisionFlags::Below;
    if (normal.y < -0.1f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

struct Mover {
    BulletWorld& bullet;
    float radius; // inflated by the skin
    float halfSegment;
    float walkable; // the least normal y of ground that can be walked up
    const BulletWorld::Filter& accept;
};

// Collide-and-slide of a capsule inflated by the skin: it moves until it touches, then
// goes on along the touched surface with what is left of the motion. A surface too steep
// to walk on is slid along like a wall when sliding would lift the capsule, so that walking
// never climbs it; falling onto it still slides off.
Slide slide(const Mover& m, const Vec3& from, const Vec3& motion) {
    Slide result;
    result.end = from;
    Vec3 remaining = motion;
    const Vec3 intended = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        const Vec3 dir = remaining / length;
        auto hit =
            m.bullet.sweepCapsule(m.radius, m.halfSegment, result.end, result.end + remaining, m.accept);
        if (!hit) {
            result.end += remaining;
            break;
        }
        Vec3 n = hit->normal;
        if (glm::length(n) < 0.5f) n = -dir;
        if (glm::dot(n, dir) > 0.0f) n = -n;
        const float travel = std::max(0.0f, hit->fraction * length - kContactGap);
        result.end += dir * travel;
        const CollisionFlags touched = classify(n);
        result.flags |= touched;
        if (touched == CollisionFlags::Below) result.groundNormalY = std::max(result.groundNormalY, n.y);
        remaining = dir * (length - travel);
        const Vec3 along = remaining - n * std::min(0.0f, glm::dot(remaining, n));
        const Vec3 level(n.x, 0.0f, n.z);
        if (along.y > 0.0f && intended.y <= 0.0f && n.y < m.walkable && glm::length(level) > 1e-4f) {
            const Vec3 wall = glm::normalize(level);
            remaining -= wall * std::min(0.0f, glm::dot(remaining, wall));
            remaining.y = std::min(remaining.y, 0.0f);
        } else {
            remaining = along;
        }
        // Never slide back against the way the move was meant to go.
        if (glm::dot(remaining, intended) <= 0.0f) break;
    }
    return result;
}

float horizontalLength(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace

CharacterController::CharacterController(float radius, float height, const Vec3& center)
    : radius_(radius), height_(height) {
    setCenter(center);
}

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other), stepOffset(other.stepOffset), skinWidth(other.skinWidth), slopeLimit(other.slopeLimit),
      radius_(other.radius_), height_(other.height_) {}

void CharacterController::setRadius(float radius) {
    radius_ = radius;
    settingsChanged();
}

void CharacterController::setHeight(float height) {
    height_ = height;
    settingsChanged();
}

WorldShape CharacterController::computeWorldShape(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    const float r = std::fabs(radius_) * std::max(s.x, s.z);
    const float h = std::fabs(height_) * s.y;
    return WorldShape::capsule(pose.transformPoint(center()), Quat(1, 0, 0, 0), r,
                               std::max(0.0f, h * 0.5f - r));
}

CollisionFlags CharacterController::move(const Vec3& motion) {
    const bool wasGrounded = isGrounded();
    flags_ = CollisionFlags::None;
    PhysicsWorld* w = world();
    if (!w || !isActiveAndEnabled()) return flags_;
    w->syncTransforms();
    BulletWorld& bullet = w->bullet();

    const WorldShape shape = worldShape();
    const float skin = std::max(skinWidth, kContactGap * 2.0f);
    const float radius = shape.radius + skin;
    GameObject* self = &gameObject();
    auto solidOther = [self](const BulletBody& b) {
        if (!b.inWorld || b.isTrigger()) return false;
        for (const GameObject* o = b.owner; o; o = o->parent())
            if (o == self) return false; // our own capsule and the colliders we carry
        return true;
    };
    // What the capsule already overlaps cannot stop it: it moves out freely.
    const std::vector<BulletBody*> inside =
        bullet.penetrating(shape.radius, shape.halfSegment, shape.center, 0.0f, solidOther);
    const BulletWorld::Filter accept = [&](const BulletBody& b) {
        return solidOther(b) && std::find(inside.begin(), inside.end(), &b) == inside.end();
    };

    const float walkable = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
    const Mover mover{bullet, radius, shape.halfSegment, walkable, accept};
    Slide result = slide(mover, shape.center, motion);

    // Held back while walking on the ground: try to climb a step no higher than stepOffset.
    const Vec3 across(motion.x, 0.0f, motion.z);
    const float wanted = horizontalLength(across);
    const float achieved = horizontalLength(result.end - shape.center);
    if (wasGrounded && stepOffset > 0.0f && wanted > 1e-5f && achieved < wanted * 0.99f) {
        const Slide up = slide(mover, shape.center, Vec3(0, stepOffset, 0));
        const float raised = up.end.y - shape.center.y;
        const Slide side = slide(mover, up.end, across);
        const Slide down = slide(mover, side.end, Vec3(0, -(raised + std::max(0.0f, -motion.y)), 0));
        const bool landed = has(down.flags, CollisionFlags::Below) && down.groundNormalY >= walkable;
        if (landed && horizontalLength(down.end - shape.center) > achieved + 1e-4f) {
            result.end = down.end;
            result.flags = (up.flags & CollisionFlags::Above) | (side.flags & CollisionFlags::Sides) |
                           CollisionFlags::Below;
        }
    }

    Transform& t = transform();
    t.setPosition(t.position() + (result.end - shape.center));
    flags_ = result.flags;
    return flags_;
}

} // namespace platform
