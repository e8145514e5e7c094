/*
 * Builds the looping idle and walk clips from a few whole poses and adds them to an animator. Each
 * clip fills in Pose values and passes them to key, which writes them to the tracks named after
 * the DogRig pieces, so a model must use those names for its children. Both clips end on the pose
 * they began with, which keeps the loop free of a jump.
 */
#include "scenes/hideandseek/DogFigureClips.h"

#include "platform/animation/Animator.h"
#include "scenes/dog/DogRig.h"

using platform::AnimationClip;
using platform::Vec3;

namespace {

// One whole pose of the pieces (never the model itself).
struct Pose {
    // Turns are in degrees; a pose left at its defaults is the dog as built.
    Vec3 body{0.0f};
    Vec3 bodyScale{1.0f};
    Vec3 head{0.0f};
    Vec3 rightArm{0.0f};
    Vec3 leftArm{0.0f};
    Vec3 rightLeg{0.0f};
    Vec3 leftLeg{0.0f};
    Vec3 tail{0.0f};
};

// Writes every track at each time, so no piece is left without a key. The eye node gets the head's
// rotation to stay on the face.
void key(AnimationClip& clip, float t, const Pose& p) {
    clip.addRotationKey(DogRig::kBody, t, p.body)
        .addScaleKey(DogRig::kBody, t, p.bodyScale)
        .addRotationKey(DogRig::kHead, t, p.head)
        .addRotationKey(DogRig::kEye, t, p.head)
        .addRotationKey(DogRig::kRightArm, t, p.rightArm)
        .addRotationKey(DogRig::kLeftArm, t, p.leftArm)
        .addRotationKey(DogRig::kRightLeg, t, p.rightLeg)
        .addRotationKey(DogRig::kLeftLeg, t, p.leftLeg)
        .addRotationKey(DogRig::kTail, t, p.tail);
}

std::shared_ptr<const AnimationClip> idle() {
    AnimationClip clip(DogFigureClips::kIdle, 2.4f, true);
    Pose rest;
    rest.tail.z = -18.0f;
    Pose in = rest;
    // The breath: 2% wider and 1.5% lower at the halfway key, while the tail crosses from -18 to
    // 18 degrees.
    in.bodyScale = Vec3(1.02f, 0.985f, 1.02f);
    in.head = Vec3(2.0f, 0.0f, -4.0f);
    in.tail.z = 18.0f;
    key(clip, 0.0f, rest);
    key(clip, 1.2f, in);
    key(clip, 2.4f, rest);
    return std::make_shared<const AnimationClip>(std::move(clip));
}

std::shared_ptr<const AnimationClip> walk() {
    // The dog faces +z, so a limb swings forward with a negative turn about x.
    AnimationClip clip(DogFigureClips::kWalk, 0.6f, true);
    Pose a;
    // Opposite limbs go together: the right arm (-28) and the left leg (-26) swing forward at
    // once.
    a.rightArm.x = -28.0f;
    a.leftArm.x = 28.0f;
    a.rightLeg.x = 26.0f;
    a.leftLeg.x = -26.0f;
    a.head = Vec3(-3.0f, 0.0f, 3.0f);
    a.tail.z = 22.0f;
    a.bodyScale = Vec3(1.0f, 1.02f, 1.0f);
    // Starts as a copy, so the slight body stretch holds through the whole walk while limbs, head
    // roll and tail change sides.
    Pose b = a;
    b.rightArm.x = 28.0f;
    b.leftArm.x = -28.0f;
    b.rightLeg.x = -26.0f;
    b.leftLeg.x = 26.0f;
    b.head = Vec3(-3.0f, 0.0f, -3.0f);
    b.tail.z = -22.0f;
    key(clip, 0.0f, a);
    key(clip, 0.3f, b);
    key(clip, 0.6f, a);
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace

void DogFigureClips::addTo(platform::Animator& animator) {
    animator.addState(kIdle, idle());
    animator.addState(kWalk, walk());
    animator.setDefaultState(kIdle);
}
