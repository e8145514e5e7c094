#pragma once
// A whole-body pose of the pet rig and a clip maker that keys every piece at every key, so
// that a clip never inherits a piece's pose from the clip that played before it.

#include "platform/animation/AnimationClip.h"

#include <string>

struct DogPose {
    /// The body model itself: where it stands, how it is turned, how it is squashed.
    platform::Vec3 rootPosition{0.0f};
    platform::Vec3 rootRotation{0.0f};
    platform::Vec3 rootScale{1.0f};
    /// The torso: its turn and its breathing squash (the torso alone, not its children).
    platform::Vec3 body{0.0f};
    platform::Vec3 bodyScale{1.0f};
    /// The head; the eye piece turns with it.
    platform::Vec3 head{0.0f};
    /// Arms and legs hang straight at zero; +x swings them forward, z swings them sideways
    /// (the right limbs out with -z, the left ones with +z).
    platform::Vec3 rightArm{0.0f};
    platform::Vec3 leftArm{0.0f};
    platform::Vec3 rightLeg{0.0f};
    platform::Vec3 leftLeg{0.0f};
    platform::Vec3 tail{0.0f};
    /// The weight pivot below the torso: a hip wiggle.
    platform::Vec3 hip{0.0f};
    /// The size of the shadow, which stays on the floor under hops; 0 hides it (lying down,
    /// seated on the toilet).
    float shadow = 1.0f;

    /// Both arms out sideways by `degrees` (positive raises them).
    DogPose& armsOut(float degrees);
    /// Both arms swung forward by `degrees`.
    DogPose& armsForward(float degrees);
    /// Legs bent forward for sitting, the body lowered so the seat stays where it was.
    DogPose& sit(float drop);
};

class DogClipMaker {
public:
    DogClipMaker(std::string name, float length, bool loop) : clip_(std::move(name), length, loop) {}

    /// Keys every piece of `pose` at `time`.
    DogClipMaker& key(float time, const DogPose& pose,
                      platform::KeyInterpolation mode = platform::KeyInterpolation::EaseInOut);
    /// An event at `time`.
    DogClipMaker& event(float time, std::string handler, std::string argument = {});

    [[nodiscard]] platform::AnimationClip take() { return std::move(clip_); }

private:
    platform::AnimationClip clip_;
};
