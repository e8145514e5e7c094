/*
 * Assembles a posed, static dog from separate mesh objects, one for each part that can move on its
 * own. The saved character picks the skin, which decides both the meshes and the materials. The
 * parts then go under one root object at the pivots the rig gives, and the caller gets that root
 * back to move or animate.
 */
#include "scenes/minigame/GamePet.h"

#include "core/UserData.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/dog/DogMeshes.h"
#include "scenes/dog/DogRig.h"
#include "scenes/dog/FormLooks.h"

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

GameObject& piece(Scene& scene, GameObject& parent, const char* name, DogMeshes::MeshPtr mesh,
                  std::shared_ptr<platform::Material> material, const Vec3& position,
                  const Vec3& euler = Vec3(0.0f)) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

} // namespace

GameObject& GamePet::build(Scene& scene, GameObject& parent, const Pose& pose, const std::string& name) {
    // Without a record, or with an index other than 1, the pet is the pug.
    const bool shiba = UserData::Instance && UserData::Instance->characterIndex == 1;
    const DogLook look = shiba ? DogLook::shiba() : DogLook::pug();
    const FormLooks forms = FormLooks::make(look, FormLooks::daySky(), FormLooks::hellSky());

    GameObject& model = scene.createObject(name, &parent);
    GameObject& body =
        piece(scene, model, DogRig::kBody, DogMeshes::torso(look), forms.normalMaterial, DogRig::kBodyPivot);
    // The hip carries no mesh, only a pivot under the body, so its three parts follow whatever the
    // body does.
    GameObject& hip = scene.createObject("Hip", &body);
    hip.transform().setLocalPosition(DogRig::kHipInBody);
    for (int i = 0; i < 3; ++i)
        piece(scene, hip, "HipPart", DogMeshes::hipPart(look, i), forms.detail, Vec3(0.0f));
    piece(scene, model, DogRig::kHead, DogMeshes::head(look), forms.normalHeadMaterial, DogRig::kHeadPivot);
    // The brows are a sibling of the head, not its child: they share its pivot to line up, and a
    // head turn has to be given to both.
    GameObject& eyes =
        piece(scene, model, DogRig::kEye, DogMeshes::brows(look), forms.detail, DogRig::kHeadPivot);
    // The open eyes of the awake pet, looking straight ahead (their +z turned to the face's -z).
    for (const Vec3& at : {DogRig::kRightEye, DogRig::kLeftEye})
        piece(scene, eyes, "Eye", DogMeshes::trackingEye(), forms.detail, at, Vec3(0.0f, 180.0f, 0.0f));
    // The shoulders mirror each other, so the angle changes sign: arms = 30 turns the right arm by
    // -30 and the left by 30 about z, and both rise.
    piece(scene, model, DogRig::kRightArm, DogMeshes::arm(look, -1.0f), forms.normalMaterial,
          DogRig::kRightShoulder, Vec3(0.0f, 0.0f, -pose.arms));
    piece(scene, model, DogRig::kLeftArm, DogMeshes::arm(look, 1.0f), forms.normalMaterial,
          DogRig::kLeftShoulder, Vec3(0.0f, 0.0f, pose.arms));
    piece(scene, model, DogRig::kRightLeg, DogMeshes::leg(look), forms.normalMaterial, DogRig::kRightHip,
          Vec3(pose.legs, 0.0f, 0.0f));
    piece(scene, model, DogRig::kLeftLeg, DogMeshes::leg(look), forms.normalMaterial, DogRig::kLeftHip,
          Vec3(pose.legs, 0.0f, 0.0f));
    piece(scene, model, DogRig::kTail, DogMeshes::tail(look), forms.normalMaterial, DogRig::kTailRoot,
          Vec3(-pose.tail, 0.0f, 0.0f));
    return model;
}
