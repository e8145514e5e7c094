#include "scenes/TrainScene.h"

#include "minigames/train/TrackController.h"
#include "minigames/train/TrainCameraScript.h"
#include "minigames/train/TrainScript.h"
#include "minigames/train/TrainTriggerScript.h"
#include "pet/BreakBodyPartsScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/dog/BodyPieces.h"
#include "scenes/minigame/GameHud.h"
#include "scenes/train/TrackKit.h"
#include "scenes/train/TrainBackdrop.h"
#include "scenes/train/TrainModel.h"

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

TrainCameraScript& cameraRig(Scene& scene) {
    GameObject& rig = scene.createObject("CameraRig");
    rig.transform().setPosition(Vec3(TrainScene::kStartX, 0.0f, 0.0f));
    TrainCameraScript& follow = rig.addComponent<TrainCameraScript>();
    GameObject& eye = scene.createObject("Main Camera", &rig);
    eye.tag = "MainCamera";
    // A little ahead of the train, so what comes shows early, and far enough back that the train
    // stays whole on screen where the track dives or climbs.
    eye.transform().setLocalPosition(Vec3(3.0f, 0.0f, -25.0f));
    platform::Camera& camera = eye.addComponent<platform::Camera>();
    camera.fieldOfView = 60.0f;
    camera.clearFlags = platform::Camera::ClearFlags::Skybox;
    TrainBackdrop::build(scene, rig);
    return follow;
}

void trainLights(Scene& scene) {
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(40.0f, 30.0f, 0.0f));
    sun.addComponent<platform::Light>(Color(1.0f, 0.97f, 0.9f, 1.0f), 1.0f);
    GameObject& fill = scene.createObject("Fill Light");
    fill.transform().setEulerAngles(Vec3(-20.0f, -20.0f, 0.0f));
    fill.addComponent<platform::Light>(Color(0.8f, 0.85f, 1.0f, 1.0f), 0.4f);
}

} // namespace

void TrainScene::build(Scene& scene) {
    TrainCameraScript& rig = cameraRig(scene);
    trainLights(scene);
    // Pieces sized for the close home camera would be specks from the side of the track.
    BodyPieces::build(scene).transform().setLocalScale(Vec3(2.5f));
    TrackKit::station(scene, kStartX - 40.0f, TrainScript::kFirstWaypoint.x);

    // The train first: the tap that starts the run is seen by the track in the same frame.
    GameObject& train = scene.createObject("Train");
    train.transform().setPosition(Vec3(kStartX, 0.0f, 0.0f));
    train.transform().setRotation(platform::lookRotation(Vec3(1.0f, 0.0f, 0.0f)));
    // Kinematic: the train moves by its transform, and its contact volume reports what it meets.
    train.addComponent<platform::Rigidbody>().setKinematic(true);
    TrainScript& player = train.addComponent<TrainScript>();
    TrainTriggerScript& trigger = TrainModel::build(scene, train);
    trigger.trainScript = &player;

    GameObject& builder = scene.createObject("TrackController");
    TrackController& track = builder.addComponent<TrackController>();
    track.Track = &TrackKit::piece(scene);
    track.Obstacle = &TrackKit::obstacle(scene);
    track.Coin = &TrackKit::coin(scene);
    player.TrackController = &track;
    rig.TrackController = &track;

    const GameHud::Widgets hud = GameHud::build(scene, player);
    trigger.currentScoreText = hud.currentScoreText;
}
