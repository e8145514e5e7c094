/*
 * Assembles the flappy game's scene in code and wires its parts together by plain pointers. The
 * order in build follows those links: the camera object exists before the pet that stores it, and
 * the pet before the HUD that is built on it. The cloud and tube generators each get objects made
 * by FlappyProps.
 */
#include "scenes/FlappyScene.h"

#include "minigames/flappy/CloudGeneratorScript.h"
#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/flappy/TubeControllerScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "scenes/flappy/FlapTilt.h"
#include "scenes/flappy/FlappyProps.h"
#include "scenes/minigame/GameHud.h"
#include "scenes/minigame/GamePet.h"
#include "scenes/minigame/GameSky.h"

using namespace platform;

namespace {

GameObject& camera(Scene& scene) {
    GameObject& o = scene.createObject("Camera");
    o.tag = "MainCamera";
    // Set back along z from the plane z = 0 the pet is held on, so the play runs along x and y.
    o.transform().setPosition(Vec3(0.0f, 0.0f, -FlappyScene::kCameraDistance));
    Camera& cam = o.addComponent<Camera>();
    cam.fieldOfView = 60.0f;
    cam.clearFlags = Camera::ClearFlags::Skybox;
    GameSky::apply(scene, "FlappySky", Color(0.36f, 0.7f, 0.98f, 1.0f), Color(0.82f, 0.94f, 1.0f, 1.0f));
    return o;
}

void lights(Scene& scene) {
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(40.0f, -30.0f, 0.0f));
    sun.addComponent<Light>(Color(1.0f), 1.0f);
    GameObject& fill = scene.createObject("Fill Light");
    // The yaw of 150 is the sun's -30 plus 180, so the fill shines from the opposite side, at
    // about a third of the sun's strength, and softens the dark sides.
    fill.transform().setEulerAngles(Vec3(20.0f, 150.0f, 0.0f));
    fill.addComponent<Light>(Color(0.8f, 0.85f, 1.0f, 1.0f), 0.35f);
}

// The pet: a box volume that reports tubes and gaps while kinematic, and falls once it is not.
FlappyCharacter& pet(Scene& scene, GameObject& cameraObject) {
    GameObject& o = scene.createObject("FlappyCharacter");
    o.transform().setPosition(Vec3(FlappyScene::kPetX, 0.0f, 0.0f));
    // A trigger reports overlaps without pushing back, so tubes and gaps are noticed but do not
    // stop the pet.
    o.addComponent<BoxCollider>(Vec3(1.3f, 1.3f, 1.0f)).setTrigger(true);
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.setKinematic(true);
    // Gravity has no effect while the body is kinematic; with it already on, clearing the
    // kinematic flag is enough to start the fall.
    body.setUseGravity(true);
    // Leaves movement in x and y and the roll about z free, so a falling pet can tumble but stays
    // in the plane of the game.
    body.setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationY);
    FlappyCharacter& flappy = o.addComponent<FlappyCharacter>();
    flappy.Camera = &cameraObject;

    // Its box's size, turned to fly right with its face a little towards the camera.
    GameObject& tilt = scene.createObject("Tilt", &o);
    tilt.addComponent<FlapTilt>().pet = &flappy;
    GameObject& model = GamePet::build(scene, tilt, {.arms = 70.0f, .legs = 35.0f, .tail = 25.0f});
    model.transform().setLocalScale(Vec3(0.5f));
    model.transform().setLocalPosition(Vec3(0.0f, -1.1f, 0.0f)); // centred on the box
    model.transform().setLocalEulerAngles(Vec3(0.0f, -60.0f, 0.0f));
    return flappy;
}

} // namespace

void FlappyScene::build(Scene& scene) {
    GameObject& cameraObject = camera(scene);
    lights(scene);
    FlappyProps::backdrop(scene);

    GameObject& clouds = scene.createObject("CloudGenerator");
    // Just off the right edge, so the first cloud drifts in within a second of the scene's start.
    clouds.transform().setPosition(Vec3(24.0f, 3.0f, 24.0f));
    clouds.transform().setEulerAngles(Vec3(0.0f, -90.0f, 0.0f)); // forward is -x
    CloudGeneratorScript& generator = clouds.addComponent<CloudGeneratorScript>();
    generator.Cloud = &FlappyProps::cloud(scene, "Cloud", 3);
    generator.Cloud1 = &FlappyProps::cloud(scene, "Cloud1", 5);

    GameObject& tubes = scene.createObject("TubeController");
    tubes.addComponent<TubeControllerScript>().Tube = &FlappyProps::tube(scene);

    FlappyCharacter& flappy = pet(scene, cameraObject);
    GameHud::build(scene, flappy);
}
