/*
 * Assembles the run from its parts and wires them together: backdrop and camera, meadow, pet,
 * floor and HUD. The RunnerScript on the pet ties the scene together: it is made before the first
 * floor segment, the camera is handed its transform, and the HUD is built around it. Nothing here
 * runs per frame; the attached scripts take over once the scene is built.
 */
#include "scenes/RunScene.h"

#include "minigames/runner/RunnerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "scenes/minigame/GameHud.h"
#include "scenes/minigame/GamePetMotion.h"
#include "scenes/minigame/PoseOnStart.h"
#include "scenes/runner/RunCamera.h"
#include "scenes/runner/RunWorld.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// The pet's volume in world units.
constexpr float kVolumeRadius = 0.5f;
constexpr float kVolumeHeight = 2.0f;

RunnerScript& runner(platform::Scene& scene) {
    GameObject& pet = scene.createObject("Pet");
    // Seen from behind: it faces down the track.
    pet.transform().setPosition(Vec3(0.0f, 0.0f, RunWorld::kPetZ));
    pet.transform().setEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    pet.transform().setLocalScale(Vec3(RunScene::kPetScale));
    GamePetMotion::build(scene, pet, GamePetMotion::kIdle)
        .gameObject()
        .addComponent<PoseOnStart>(&RunnerScript::gameStart, GamePetMotion::kRun);
    // The collider is measured in the pet's own scaled space, so world sizes are divided by the
    // scale. At 0.5 the radius becomes 1, the height 4 and the centre 2 up, which come out as 0.5,
    // 2 and 1 in the world, with the capsule standing on the pet's origin.
    const float s = RunScene::kPetScale;
    auto& volume = pet.addComponent<platform::CapsuleCollider>(kVolumeRadius / s, kVolumeHeight / s,
                                                               platform::CapsuleCollider::Axis::Y,
                                                               Vec3(0.0f, kVolumeHeight * 0.5f / s, 0.0f));
    volume.setTrigger(true);
    auto& body = pet.addComponent<platform::Rigidbody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    body.setMass(RunScene::kPetMass);
    return pet.addComponent<RunnerScript>();
}

} // namespace

void RunScene::build(platform::Scene& scene) {
    GameObject& camera = RunWorld::skyAndCamera(scene);
    RunWorld::meadow(scene);
    // Before the floor: the run's start-up sets the floor speed back before the first segment
    // counts itself.
    RunnerScript& player = runner(scene);
    camera.addComponent<RunCamera>().pet = &player.transform();
    const RunWorld::Templates templates = RunWorld::templates(scene);
    RunWorld::firstSegment(scene, *templates.floor);
    const GameHud::Widgets hud = GameHud::build(scene, player);
    // Below the pet, on the empty road nearest the camera.
    if (auto* rect = hud.TutorialPanel->getComponent<platform::RectTransform>())
        rect->anchoredPosition = platform::Vec2(0.0f, -660.0f);
}
