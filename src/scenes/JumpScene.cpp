/*
 * Builds the jumping game's scene and links the player to the platform controller and the camera
 * rig. Both exist before the player's pointers to them are set, and the HUD comes last because it
 * takes the finished player.
 */
#include "scenes/JumpScene.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/jump/PlatformControllerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "scenes/jump/JumpWorld.h"
#include "scenes/minigame/GameHud.h"
#include "scenes/minigame/GamePetMotion.h"
#include "scenes/minigame/PoseOnStart.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// The mover in world units: as tall as the dog, a little narrower than its head.
constexpr float kMoverRadius = 0.65f;
constexpr float kMoverHeight = 2.6f;

JumpCharacterScript& pet(platform::Scene& scene) {
    GameObject& pet = scene.createObject("Pet");
    // Turned to face the camera; the model's turn also decides which way each screen half steers.
    pet.transform().setPosition(Vec3(0.0f, 0.1f, 0.0f));
    pet.transform().setEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    pet.transform().setLocalScale(Vec3(JumpScene::kPetScale));
    GamePetMotion::build(scene, pet, GamePetMotion::kIdle)
        .gameObject()
        .addComponent<PoseOnStart>(&JumpCharacterScript::isStartGame, GamePetMotion::kJump);
    // The mover sits on a scaled object, so world sizes are divided by that scale: 2.6 / 0.65
    // gives a local height of 4 and 0.65 / 0.65 a radius of 1, which the scale turns back into 2.6
    // and 0.65. The centre, at half the height, puts the mover's bottom at the pet's origin.
    const float s = JumpScene::kPetScale;
    auto& mover = pet.addComponent<platform::CharacterController>(kMoverRadius / s, kMoverHeight / s,
                                                                  Vec3(0.0f, kMoverHeight * 0.5f / s, 0.0f));
    // With no step height the mover does not climb ledges by walking into them.
    mover.stepOffset = 0.0f;
    auto& player = pet.addComponent<JumpCharacterScript>();
    player.characterController = &mover;
    return player;
}

} // namespace

void JumpScene::build(platform::Scene& scene) {
    JumpWorld::sky(scene);
    platform::Transform& rig = JumpWorld::cameraRig(scene);
    JumpWorld::backdrop(scene);
    JumpWorld::startGround(scene);

    GameObject& column = scene.createObject("platformControllerScript");
    auto& platforms = column.addComponent<PlatformControllerScript>();
    platforms.Platform = &JumpWorld::platformTemplate(scene);

    JumpCharacterScript& player = pet(scene);
    player.platformControllerScript = &platforms;
    player.cameraPosition = &rig;
    GameHud::build(scene, player);
}
