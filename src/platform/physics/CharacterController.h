#pragma once
// A kinematic mover: an upright capsule that the game moves with move(), which slides along
// solid colliders (triggers never stop it) and reports what it touched. It is a collider
// too: rays hit it, dynamic bodies bump into it, and it counts as a body for triggers.
//
// A solid collider that the capsule already overlaps when a move begins does not stop that
// move, so the character leaves it freely: a platform that turns solid while the character
// passes up through it lets the character rise out, then carries it once it lands from above.

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace platform {

class CharacterController : public Collider {
public:
    CharacterController() = default;
    /// A capsule of the given radius and total height around `center` (local space).
    CharacterController(float radius, float height, const Vec3& center = Vec3(0.0f));
    /// Copies the settings; the copy has not moved yet.
    CharacterController(const CharacterController& other);

    // --- settings (capsule always upright; radius scaled by the larger of x and z scale) ---
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    void setHeight(float height);
    /// The tallest ledge the character climbs while walking on the ground.
    float stepOffset = 0.3f;
    /// The gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    /// The steepest slope, in degrees, that counts as ground for climbing steps.
    float slopeLimit = 45.0f;

    // --- moving ---------------------------------------------------------------------------
    /// Moves by `motion` (world units) with collide-and-slide; returns what the move touched.
    CollisionFlags move(const Vec3& motion);
    /// The last move touched something below.
    [[nodiscard]] bool isGrounded() const { return has(flags_, CollisionFlags::Below); }
    /// What the last move touched.
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }

protected:
    [[nodiscard]] WorldShape computeWorldShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CollisionFlags flags_ = CollisionFlags::None;
};

} // namespace platform
