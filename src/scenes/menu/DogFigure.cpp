/*
 * Assembles a dog from the shared meshes and gives it three looping clips for the mini-games.
 * build() picks a look by skin number, makes the materials, registers the clips on the model's
 * animator and then hangs the pieces below it at the rig's pivots. The clips are made afresh for
 * each figure and pose the rig through DogPose keys, so they do not depend on the skin. Nothing is
 * kept here between calls; the scene owns the objects and the caller gets the animator to switch
 * states.
 */
#include "scenes/menu/DogFigure.h"

#include "core/UserData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/menu/DogMeshes.h"
#include "scenes/menu/DogPose.h"
#include "scenes/menu/DogRig.h"
#include "scenes/menu/FormLooks.h"

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

using MaterialPtr = std::shared_ptr<platform::Material>;

GameObject& piece(Scene& scene, GameObject& parent, std::string name, DogMeshes::MeshPtr mesh,
                  MaterialPtr material, const Vec3& position) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

// Takes the finished clip out of the maker, so this must be the last use of it.
std::shared_ptr<const platform::AnimationClip> share(DogClipMaker& maker) {
    return std::make_shared<const platform::AnimationClip>(maker.take());
}

std::shared_ptr<const platform::AnimationClip> idleClip() {
    DogClipMaker m(DogFigure::kIdle, 2.0f, true);
    DogPose rest;
    DogPose in = rest;
    in.bodyScale = Vec3(1.03f, 0.98f, 1.03f);
    in.head = Vec3(3.0f, 0.0f, -4.0f);
    in.tail = Vec3(0.0f, 0.0f, 25.0f);
    rest.tail = Vec3(0.0f, 0.0f, -25.0f);
    // The same pose opens and closes the two seconds, so breathing and tail wag loop smoothly. The
    // body widens by 3 percent while it sinks by 2, which reads as a breath.
    m.key(0.0f, rest).key(1.0f, in).key(2.0f, rest);
    return share(m);
}

std::shared_ptr<const platform::AnimationClip> runClip() {
    DogClipMaker m(DogFigure::kRun, 0.4f, true);
    DogPose a;
    // An arm moves with the leg of the opposite side: right arm and left leg go to positive angles
    // while the other two go to negative ones.
    a.rightArm.x = 45.0f;
    a.leftArm.x = -45.0f;
    a.rightLeg.x = -40.0f;
    a.leftLeg.x = 40.0f;
    a.rootPosition.y = 0.0f;
    a.tail = Vec3(20.0f, 0.0f, 20.0f);
    // Copied after the tail and limbs are set, so values not overwritten here, such as the tail,
    // carry over from the first stride.
    DogPose up = a;
    up.rightArm.x = 0.0f;
    up.leftArm.x = 0.0f;
    up.rightLeg.x = 0.0f;
    up.leftLeg.x = 0.0f;
    up.rootPosition.y = 0.25f;
    up.head = Vec3(6.0f, 0.0f, 0.0f);
    up.shadow = 0.85f;
    DogPose b = a;
    b.rightArm.x = -45.0f;
    b.leftArm.x = 45.0f;
    b.rightLeg.x = 40.0f;
    b.leftLeg.x = -40.0f;
    b.tail = Vec3(20.0f, 0.0f, -20.0f);
    // The airborne pose sits between both strides, giving two hops per 0.4 second cycle; the body
    // is 0.25 up at 0.1 and 0.3 and down at 0, 0.2 and 0.4.
    m.key(0.0f, a).key(0.1f, up).key(0.2f, b).key(0.3f, up).key(0.4f, a);
    return share(m);
}

std::shared_ptr<const platform::AnimationClip> jumpClip() {
    DogClipMaker m(DogFigure::kJump, 0.8f, true);
    DogPose a;
    a.armsOut(140.0f);
    a.rightLeg.x = 35.0f;
    a.leftLeg.x = 35.0f;
    a.tail = Vec3(0.0f, 0.0f, 30.0f);
    // The second pose is a copy, so the shadow value stays 0 through the whole loop.
    a.shadow = 0.0f;
    DogPose b = a;
    b.armsOut(-20.0f);
    b.head = Vec3(-8.0f, 0.0f, 0.0f);
    b.rootScale = Vec3(0.96f, 1.05f, 0.96f);
    b.tail = Vec3(0.0f, 0.0f, -30.0f);
    m.key(0.0f, a).key(0.4f, b).key(0.8f, a);
    return share(m);
}

} // namespace

int DogFigure::currentSkin() { return UserData::Instance ? UserData::Instance->characterIndex : 0; }

platform::Animator& DogFigure::build(Scene& scene, GameObject& parent, int skin,
                                     const std::string& firstState, std::string name) {
    // Skin 1 is the shiba; other numbers, including unexpected ones, give the pug.
    const DogLook look = skin == 1 ? DogLook::shiba() : DogLook::pug();
    const MaterialPtr sky = FormLooks::daySky();
    const FormLooks forms = FormLooks::make(look, sky, sky);

    GameObject& model = scene.createObject(std::move(name), &parent);
    auto& animator = model.addComponent<platform::Animator>();
    animator.addState(kIdle, idleClip());
    animator.addState(kRun, runClip());
    animator.addState(kJump, jumpClip());
    // The states are registered first, so firstState can name one of them; it should be kIdle,
    // kRun or kJump.
    animator.setDefaultState(firstState);

    GameObject& effects = scene.createObject(DogRig::kEffects, &model);
    auto shadowLook =
        std::make_shared<platform::Material>(look.name + "Shadow", platform::Color(0.1f, 0.05f, 0.0f, 0.2f));
    shadowLook->unlit = true;
    piece(scene, effects, "Shadow", DogMeshes::shadow(), shadowLook, Vec3(0.0f));

    GameObject& body =
        piece(scene, model, DogRig::kBody, DogMeshes::torso(look), forms.normalMaterial, DogRig::kBodyPivot);
    piece(scene, model, DogRig::kHead, DogMeshes::head(look), forms.normalHeadMaterial, DogRig::kHeadPivot);
    // The brows hang on the model at the head's pivot, not on the head piece, because their mesh
    // is laid out in head coordinates. Turning the head piece alone would leave them behind.
    GameObject& eye =
        piece(scene, model, DogRig::kEye, DogMeshes::brows(look), forms.detail, DogRig::kHeadPivot);
    piece(scene, model, DogRig::kRightArm, DogMeshes::arm(look, -1.0f), forms.normalMaterial,
          DogRig::kRightShoulder);
    piece(scene, model, DogRig::kLeftArm, DogMeshes::arm(look, 1.0f), forms.normalMaterial,
          DogRig::kLeftShoulder);
    piece(scene, model, DogRig::kRightLeg, DogMeshes::leg(look), forms.normalMaterial, DogRig::kRightHip);
    piece(scene, model, DogRig::kLeftLeg, DogMeshes::leg(look), forms.normalMaterial, DogRig::kLeftHip);
    piece(scene, model, DogRig::kTail, DogMeshes::tail(look), forms.normalMaterial, DogRig::kTailRoot);

    GameObject& hip = scene.createObject("Hip", &body);
    hip.transform().setLocalPosition(DogRig::kHipInBody);
    static constexpr const char* kHipParts[] = {"Belly", "Chest", "Rump"};
    // The index picks both the name and the shape, so this name list must keep the order of the
    // cases in DogMeshes::hipPart.
    for (int i = 0; i < 3; ++i)
        piece(scene, hip, kHipParts[i], DogMeshes::hipPart(look, i), forms.detail, Vec3(0.0f));

    // The open resting eyes: the coat atlas paints them, so they need no tracking.
    const Vec3 eyes[2] = {DogRig::kRightEye, DogRig::kLeftEye};
    // The figure faces -z, so the small offset moves the eyes forward, out of the skull.
    for (int i = 0; i < 2; ++i)
        piece(scene, eye, "SleepEye" + std::to_string(i + 1), DogMeshes::restingEye(), forms.normalMaterial,
              eyes[i] + Vec3(0.0f, 0.0f, -0.04f));
    return animator;
}
