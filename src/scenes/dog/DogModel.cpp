/*
 * Assembles one pet skin as a tree: a scaled skin object with the pet script, an animated model
 * below it, and the model's pieces in a fixed order. The order of creation matters, because the
 * effects and volumes must be children 0 and 1, and because the eyes, props and hip parts need the
 * pieces they belong to. The pet script is then given its links to what was built and to the
 * shared scene objects. At the end the skin is left disabled and inactive.
 */
#include "scenes/dog/DogModel.h"

#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"
#include "scenes/dog/DogExtras.h"
#include "scenes/dog/DogMeshes.h"
#include "scenes/dog/DogRig.h"

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

// Mesh and material come by value and are moved into the components, so a caller that passes its
// own pointer keeps it and can reuse it, as buildEyes() does for both eyes of a pair.
GameObject& meshObject(Scene& scene, GameObject& parent, std::string name, DogMeshes::MeshPtr mesh,
                       std::shared_ptr<platform::Material> material, const Vec3& position) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

// The eyes sit on the eye piece, which shares the head's pivot: the tracking pair turns about
// its centres (straight ahead is a half turn, so its +z looks at the viewer), the resting pair
// shows the skin's eye atlas.
void buildEyes(Scene& scene, GameObject& eyePiece, CharacterScript& pet, const FormLooks& forms) {
    // Index 0 is the dog's right eye and ends up in Eye1 and SleepEye1, index 1 the left eye in
    // Eye2 and SleepEye2.
    const Vec3 places[2] = {DogRig::kRightEye, DogRig::kLeftEye};
    platform::Transform* tracking[2] = {nullptr, nullptr};
    GameObject* resting[2] = {nullptr, nullptr};
    // One mesh for both of a pair: the renderer draws them in one call.
    const DogMeshes::MeshPtr trackingMesh = DogMeshes::trackingEye();
    const DogMeshes::MeshPtr restingMesh = DogMeshes::restingEye();
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& eye = meshObject(scene, eyePiece, "Eye" + n, trackingMesh, forms.detail, places[i]);
        eye.transform().setLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
        // Only the tracking pair is switched off here, so the skin starts out with its resting
        // eyes.
        eye.setActive(false);
        tracking[i] = &eye.transform();
        GameObject& rest = meshObject(scene, eyePiece, "SleepEye" + n, restingMesh, forms.normalMaterial,
                                      places[i] + Vec3(0.0f, 0.0f, -0.04f));
        resting[i] = &rest;
    }
    pet.Eye1 = tracking[0];
    pet.Eye2 = tracking[1];
    pet.SleepEye1 = resting[0];
    pet.SleepEye2 = resting[1];
}

} // namespace

CharacterScript& DogModel::build(Scene& scene, GameObject& parent, const DogLook& look,
                                 const FormLooks& forms, const Shared& shared) {
    GameObject& skin = scene.createObject(look.name, &parent);
    // Everything below inherits this scale, so positions stay in size 1 units: the head pivot at y
    // = 2.3 ends up at 2.76 under an unscaled parent.
    skin.transform().setLocalScale(Vec3(DogRig::kScale));
    CharacterScript& pet = skin.addComponent<CharacterScript>();

    // Named after the pet field that holds its animator.
    GameObject& model = scene.createObject("CharacterAnimator", &skin);
    // Clip paths such as Body/Hip start from this object, so renaming a piece or moving it to
    // another parent cuts it off from its keys.
    auto& animator = model.addComponent<platform::Animator>();
    DogClips::addTo(animator, shared.clips);
    model.addComponent<CharacterAnimatorScript>();
    pet.CharacterAnimator = &animator;

    // Children 0 and 1: no body surfaces, so the forms never recolour them.
    GameObject& effects = scene.createObject(DogRig::kEffects, &model);
    auto shadowLook =
        std::make_shared<platform::Material>(look.name + "Shadow", platform::Color(0.1f, 0.05f, 0.0f, 0.2f));
    // Unlit, so the tint stays the same under any lighting.
    shadowLook->unlit = true;
    // DogPose keys this object as Effects/Shadow to hold it on the floor, so its name and parent
    // must stay as they are.
    meshObject(scene, effects, "Shadow", DogMeshes::shadow(), shadowLook, Vec3(0.0f));
    GameObject& volumes = scene.createObject(DogRig::kVolumes, &model);
    DogExtras::volumes(scene, volumes);

    // From 2 on: the body pieces.
    GameObject& body = meshObject(scene, model, DogRig::kBody, DogMeshes::torso(look), forms.normalMaterial,
                                  DogRig::kBodyPivot);
    GameObject& head = meshObject(scene, model, DogRig::kHead, DogMeshes::head(look),
                                  forms.normalHeadMaterial, DogRig::kHeadPivot);
    // A sibling of the head, not its child. The two move as one because they share a pivot and
    // DogPose gives both the same rotation.
    GameObject& eye =
        meshObject(scene, model, DogRig::kEye, DogMeshes::brows(look), forms.detail, DogRig::kHeadPivot);
    GameObject& rightArm = meshObject(scene, model, DogRig::kRightArm, DogMeshes::arm(look, -1.0f),
                                      forms.normalMaterial, DogRig::kRightShoulder);
    GameObject& leftArm = meshObject(scene, model, DogRig::kLeftArm, DogMeshes::arm(look, 1.0f),
                                     forms.normalMaterial, DogRig::kLeftShoulder);
    meshObject(scene, model, DogRig::kRightLeg, DogMeshes::leg(look), forms.normalMaterial,
               DogRig::kRightHip);
    meshObject(scene, model, DogRig::kLeftLeg, DogMeshes::leg(look), forms.normalMaterial, DogRig::kLeftHip);
    meshObject(scene, model, DogRig::kTail, DogMeshes::tail(look), forms.normalMaterial, DogRig::kTailRoot);

    // As a child of the body, the hip follows the torso's turn. Its pivot lies at y = 1.05 + 0.35
    // = 1.4 in the model's space.
    GameObject& hip = scene.createObject("Hip", &body);
    hip.transform().setLocalPosition(DogRig::kHipInBody);
    static constexpr const char* kHipParts[] = {"Belly", "Chest", "Rump"};
    // The names here must keep the order of hipPart()'s cases, since i picks both.
    for (int i = 0; i < 3; ++i)
        meshObject(scene, hip, kHipParts[i], DogMeshes::hipPart(look, i), forms.detail, Vec3(0.0f));

    buildEyes(scene, eye, pet, forms);
    pet.Lift = &DogExtras::liftProp(scene, rightArm, "Lift", -1.0f, forms);
    pet.Lift1 = &DogExtras::liftProp(scene, leftArm, "Lift1", 1.0f, forms);
    pet.Dirts = DogExtras::dirtSpots(scene, model, forms);
    pet.FlyParticle = &DogExtras::flies(scene, effects, forms);
    pet.Particle = &DogExtras::rewardSparkles(scene, effects);
    pet.ExplodeParticle = &DogExtras::explodePuff(scene, effects);
    const DogExtras::FormParts parts = DogExtras::formParts(scene, model, forms);
    pet.Horn0 = parts.horn0;
    pet.Horn1 = parts.horn1;
    pet.DemonWings = parts.demonWings;
    pet.AngelWings = parts.angelWings;
    pet.DemonAura = parts.demonAura;
    pet.AngelAura = parts.angelAura;

    // Hangs from the skin, not the model, so the clips that move the model leave it in place. With
    // the skin's scale of 1.2 it lies 4.8 in front of the dog.
    GameObject& target = scene.createObject("LookAtTarget", &skin);
    target.transform().setLocalPosition(Vec3(0.0f, 0.0f, -4.0f));

    pet.layer = Layers::kPetTouchMask;
    pet.Light = shared.light;
    pet.RightArm = &rightArm.transform();
    pet.LeftArm = &leftArm.transform();
    pet.Hip = &hip.transform();
    pet.Head = head.getComponent<platform::MeshRenderer>();
    // The pointers in `shared` default to null and are passed on unchecked.
    pet.FoodItemTransform = shared.foodItem;
    pet.LookAtTarget = &target.transform();
    pet.RevivePanel = shared.revivePanel;
    pet.ReviveButton = shared.reviveButton;
    pet.demonMaterial = forms.demonMaterial;
    pet.normalMaterial = forms.normalMaterial;
    pet.demonSkybox = forms.demonSkybox;
    pet.normalSkybox = forms.normalSkybox;
    pet.sleepEye = forms.sleepEye;
    pet.demonHeadMaterial = forms.demonHeadMaterial;
    pet.normalHeadMaterial = forms.normalHeadMaterial;

    // The HUD shows and enables the active skin.
    pet.setEnabled(false);
    skin.setActive(false);
    return pet;
}
