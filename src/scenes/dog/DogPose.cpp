/*
 * Turns whole-body poses into the keys of an animation clip. The pose helpers add to the angles
 * already set and can be chained, and the clip maker then writes the finished pose at a given
 * time, with the eye piece taking the head's turn.
 */
#include "scenes/dog/DogPose.h"

#include "scenes/dog/DogRig.h"

using platform::Vec3;

DogPose& DogPose::armsOut(float degrees) {
    rightArm.z -= degrees;
    leftArm.z += degrees;
    return *this;
}

DogPose& DogPose::armsForward(float degrees) {
    rightArm.x += degrees;
    leftArm.x += degrees;
    return *this;
}

// The 82 degrees are added on each call, so use it once per pose.
DogPose& DogPose::sit(float drop) {
    rightLeg.x += 82.0f;
    leftLeg.x += 82.0f;
    rootPosition.y -= drop;
    return *this;
}

DogClipMaker& DogClipMaker::key(float time, const DogPose& pose, platform::KeyInterpolation mode) {
    // The shadow's offset is scaled along with the root, hence the division: at height 0.6 and
    // scale 1.2 it is -0.5, and -0.5 * 1.2 cancels the 0.6. rootScale.y must not be 0.
    clip_.addPositionKey("", time, pose.rootPosition, mode)
        .addRotationKey("", time, pose.rootRotation, mode)
        .addScaleKey("", time, pose.rootScale, mode)
        .addRotationKey(DogRig::kBody, time, pose.body, mode)
        .addScaleKey(DogRig::kBody, time, pose.bodyScale, mode)
        .addRotationKey(DogRig::kHead, time, pose.head, mode)
        .addRotationKey(DogRig::kEye, time, pose.head, mode)
        .addRotationKey(DogRig::kRightArm, time, pose.rightArm, mode)
        .addRotationKey(DogRig::kLeftArm, time, pose.leftArm, mode)
        .addRotationKey(DogRig::kRightLeg, time, pose.rightLeg, mode)
        .addRotationKey(DogRig::kLeftLeg, time, pose.leftLeg, mode)
        .addRotationKey(DogRig::kTail, time, pose.tail, mode)
        .addRotationKey(DogRig::kHip, time, pose.hip, mode)
        // The shadow rides below the body model: keep it down on the floor as the dog hops.
        .addPositionKey(DogRig::kShadow, time, Vec3(0.0f, -pose.rootPosition.y / pose.rootScale.y, 0.0f),
                        mode)
        .addScaleKey(DogRig::kShadow, time, Vec3(pose.shadow), mode);
    return *this;
}

DogClipMaker& DogClipMaker::event(float time, std::string handler, std::string argument) {
    clip_.addEvent(time, std::move(handler), std::move(argument));
    return *this;
}
