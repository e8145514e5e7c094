#pragma once
// The rig both pet skins share: piece names (the animation clips key them by these paths),
// pivots and the places of the eyes. Units are world units; the dog stands on y = 0 at the
// room centre and faces -z, towards the home camera. Its right side is at -x.

#include "platform/math/Math.h"

class DogRig {
public:
    /// The whole dog's size: the skin object's scale (the rig below is laid out at size 1).
    static constexpr float kScale = 1.2f;

    // --- children of the body model, in order -----------------------------------------------
    /// 0: effects that ride with the dog but are no body surface (flies, auras, sparkles).
    static constexpr const char* kEffects = "Effects";
    /// 1: the touch and head volumes.
    static constexpr const char* kVolumes = "TouchVolume";
    // From 2 on: the body pieces, each with a renderer.
    static constexpr const char* kBody = "Body";
    static constexpr const char* kHead = "Head";
    /// The eye piece: brows or wrinkles, and the four eyes as its children.
    static constexpr const char* kEye = "Eye";
    static constexpr const char* kRightArm = "RightArm";
    static constexpr const char* kLeftArm = "LeftArm";
    static constexpr const char* kRightLeg = "RightLeg";
    static constexpr const char* kLeftLeg = "LeftLeg";
    static constexpr const char* kTail = "Tail";
    /// The soft shadow on the floor, among the effects.
    static constexpr const char* kShadow = "Effects/Shadow";
    /// Below the body: the weight pivot with the belly, the chest fluff and the rump.
    static constexpr const char* kHip = "Body/Hip";

    // --- pivots in the body model's space ---------------------------------------------------
    static constexpr platform::Vec3 kBodyPivot{0.0f, 1.05f, 0.0f};
    /// The neck: the head and the eye piece turn about it together.
    static constexpr platform::Vec3 kHeadPivot{0.0f, 2.3f, -0.05f};
    static constexpr platform::Vec3 kRightShoulder{-0.76f, 2.08f, -0.1f};
    static constexpr platform::Vec3 kLeftShoulder{0.76f, 2.08f, -0.1f};
    static constexpr platform::Vec3 kRightHip{-0.42f, 0.9f, 0.05f};
    static constexpr platform::Vec3 kLeftHip{0.42f, 0.9f, 0.05f};
    static constexpr platform::Vec3 kTailRoot{0.0f, 1.3f, 0.62f};
    /// The weight pivot, in the body piece's space.
    static constexpr platform::Vec3 kHipInBody{0.0f, 0.35f, 0.0f};

    // --- the head, in the head pivot's space ------------------------------------------------
    /// Centre and half sizes of the skull.
    static constexpr platform::Vec3 kSkullCentre{0.0f, 0.95f, -0.1f};
    static constexpr platform::Vec3 kSkullRadii{1.05f, 0.97f, 0.95f};
    /// The eyes (the dog's right eye first).
    static constexpr platform::Vec3 kRightEye{-0.4f, 0.98f, -0.93f};
    static constexpr platform::Vec3 kLeftEye{0.4f, 0.98f, -0.93f};
    static constexpr float kEyeRadius = 0.2f;

    // --- the torso, in the body piece's space -----------------------------------------------
    static constexpr platform::Vec3 kTorsoCentre{0.0f, 0.55f, 0.05f};
    static constexpr platform::Vec3 kTorsoRadii{0.78f, 0.88f, 0.68f};

    /// A point on an ellipsoid's surface in the direction `direction` from its centre.
    [[nodiscard]] static platform::Vec3 onSurface(const platform::Vec3& centre, const platform::Vec3& radii,
                                                  const platform::Vec3& direction) {
        const platform::Vec3 d = glm::normalize(direction);
        const float k = 1.0f / glm::length(d / radii);
        return centre + d * k;
    }
};
