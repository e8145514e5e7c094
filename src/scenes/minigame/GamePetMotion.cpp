/*
 * Turns the still pet into an animated one. Three clips are keyed from whole-body poses, and the
 * build step puts a shadow and an animator on the model and registers the clips as states. Each
 * clip ends on the pose it began with, so a loop shows no jump where it wraps.
 */
#include "scenes/minigame/GamePetMotion.h"

#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/dog/DogMeshes.h"
#include "scenes/dog/DogPose.h"
#include "scenes/dog/DogRig.h"
#include "scenes/minigame/GamePet.h"

using platform::GameObject;
using platform::Vec3;

namespace {

using Clip = std::shared_ptr<const platform::AnimationClip>;

// Call it after the last key, since it takes the finished clip out of the maker.
Clip shareMotion(DogClipMaker& maker) {
    return std::make_shared<const platform::AnimationClip>(maker.take());
}

// One breath lasts two seconds: at the middle key the body is 3% wider and 2% lower, while the
// tail has swung from -25 to 25 degrees.
Clip idleClip() {
    DogClipMaker m(GamePetMotion::kIdle, 2.0f, true);
    DogPose rest;
    rest.tail = Vec3(0.0f, 0.0f, -25.0f);
    DogPose in;
    in.bodyScale = Vec3(1.03f, 0.98f, 1.03f);
    in.head = Vec3(3.0f, 0.0f, -4.0f);
    in.tail = Vec3(0.0f, 0.0f, 25.0f);
    m.key(0.0f, rest).key(1.0f, in).key(2.0f, rest);
    return shareMotion(m);
}

// Two opposite strides with a hop between them. The right arm goes with the left leg, and the
// limbs swap sides every 0.2 seconds: the right arm is at 45 degrees at 0, -45 at 0.2 and 45 again
// at 0.4. The hop pose sets no limb angles, so the limbs pass through their defaults there.
Clip runClip() {
    DogClipMaker m(GamePetMotion::kRun, 0.4f, true);
    DogPose a;
    a.rightArm.x = 45.0f;
    a.leftArm.x = -45.0f;
    a.rightLeg.x = -40.0f;
    a.leftLeg.x = 40.0f;
    a.tail = Vec3(20.0f, 0.0f, 20.0f);
    DogPose up;
    up.rootPosition.y = 0.25f;
    up.head = Vec3(6.0f, 0.0f, 0.0f);
    up.tail = Vec3(20.0f, 0.0f, 0.0f);
    up.shadow = 0.85f;
    DogPose b = a;
    b.rightArm.x = -45.0f;
    b.leftArm.x = 45.0f;
    b.rightLeg.x = 40.0f;
    b.leftLeg.x = -40.0f;
    b.tail = Vec3(20.0f, 0.0f, -20.0f);
    m.key(0.0f, a).key(0.1f, up).key(0.2f, b).key(0.3f, up).key(0.4f, a);
    return shareMotion(m);
}

Clip jumpClip() {
    DogClipMaker m(GamePetMotion::kJump, 0.8f, true);
    DogPose a;
    a.armsOut(140.0f);
    a.rightLeg.x = 35.0f;
    a.leftLeg.x = 35.0f;
    a.tail = Vec3(0.0f, 0.0f, 30.0f);
    a.shadow = 0.0f; // high above any floor
    // Copying the first pose keeps the tucked legs and the hidden shadow through the whole loop;
    // only the arms, head, stretch and tail change.
    DogPose b = a;
    b.armsOut(-20.0f);
    b.head = Vec3(-8.0f, 0.0f, 0.0f);
    b.rootScale = Vec3(0.96f, 1.05f, 0.96f);
    b.tail = Vec3(0.0f, 0.0f, -30.0f);
    m.key(0.0f, a).key(0.4f, b).key(0.8f, a);
    return shareMotion(m);
}

} // namespace

platform::Animator& GamePetMotion::build(platform::Scene& scene, GameObject& parent,
                                         const std::string& firstState, const std::string& name) {
    // The neutral pose leaves the posing to the clips.
    GameObject& model = GamePet::build(scene, parent, {}, name);

    // The clips keep the shadow on the floor as the body bobs.
    GameObject& effects = scene.createObject(DogRig::kEffects, &model);
    GameObject& shadow = scene.createObject("Shadow", &effects);
    auto look = std::make_shared<platform::Material>("PetShadow", platform::Color(0.1f, 0.05f, 0.0f, 0.2f));
    look->unlit = true;
    shadow.addComponent<platform::MeshFilter>().mesh = DogMeshes::shadow();
    shadow.addComponent<platform::MeshRenderer>().setMaterial(std::move(look));

    auto& animator = model.addComponent<platform::Animator>();
    animator.addState(kIdle, idleClip());
    animator.addState(kRun, runClip());
    animator.addState(kJump, jumpClip());
    // The name has to be one of the three states added above.
    animator.setDefaultState(firstState);
    return animator;
}
