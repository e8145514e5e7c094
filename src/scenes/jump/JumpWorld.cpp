#include "scenes/jump/JumpWorld.h"

#include "minigames/jump/PlatformScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "scenes/jump/StartGround.h"
#include "scenes/kit/PropKit.h"
#include "scenes/minigame/GameSky.h"
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

const Color kGrass(0.42f, 0.78f, 0.36f, 1.0f);
const Color kSoil(0.62f, 0.42f, 0.26f, 1.0f);
const Color kCloud(1.0f, 1.0f, 1.0f, 1.0f);

// A puffy cloud of three balls, centred at `c`.
void cloud(PropKit& kit, const Vec3& c, float size) {
    kit.ball(c, Vec3(1.6f, 0.9f, 0.6f) * size, kCloud)
        .ball(c + Vec3(-1.3f, -0.3f, 0.1f) * size, Vec3(1.1f, 0.7f, 0.5f) * size, kCloud)
        .ball(c + Vec3(1.4f, -0.2f, 0.1f) * size, Vec3(1.2f, 0.75f, 0.5f) * size, kCloud);
}

} // namespace

void JumpWorld::sky(Scene& scene) {
    GameSky::apply(scene, "JumpSky", Color(0.36f, 0.66f, 0.98f, 1.0f), Color(0.8f, 0.93f, 1.0f, 1.0f));
    // A fairly bright ambient keeps the sides turned away from the sun from going dark.
    platform::RenderSettings::of(scene).ambient = Color(0.55f, 0.55f, 0.6f, 1.0f);
    GameObject& sun = scene.createObject("Light");
    // From above and in front of the column, so the platform tops and the pet's face are lit.
    sun.transform().setEulerAngles(Vec3(40.0f, 200.0f, 0.0f));
    sun.addComponent<platform::Light>(Color(1.0f), 1.0f);
}

// Returns the rig, not the camera: moving the rig carries the camera along, while its lift,
// distance and turn stay fixed in the child.
platform::Transform& JumpWorld::cameraRig(Scene& scene) {
    GameObject& rig = scene.createObject("cameraPosition");
    GameObject& cameraObject = scene.createObject("Main Camera", &rig);
    cameraObject.tag = "MainCamera";
    // In front of the column (+z), looking back at it.
    cameraObject.transform().setLocalPosition(Vec3(0.0f, kCameraLift, kCameraDistance));
    cameraObject.transform().setLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    auto& camera = cameraObject.addComponent<platform::Camera>();
    camera.fieldOfView = 60.0f;
    camera.clearFlags = platform::Camera::ClearFlags::Skybox;
    return rig.transform();
}

void JumpWorld::startGround(Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    ground.addComponent<platform::BoxCollider>(Vec3(40.0f, 4.0f, 6.0f), Vec3(0.0f, -2.0f, 0.0f));
    ground.addComponent<StartGround>();
    PropKit kit;
    // Deep enough that the camera never sees under it.
    kit.box(Vec3(0.0f, -15.2f, 0.0f), Vec3(40.0f, 29.6f, 6.0f), kSoil)
        .box(Vec3(0.0f, -0.2f, 0.0f), Vec3(40.2f, 0.4f, 6.2f), kGrass);
    for (float x : {-9.0f, -4.5f, 5.0f, 9.5f})
        kit.ball(Vec3(x, 0.35f, -1.8f), Vec3(0.9f, 0.6f, 0.6f), Color(0.3f, 0.62f, 0.3f, 1.0f));
    kit.finish(scene, ground, "Ground");
}

void JumpWorld::backdrop(Scene& scene) {
    GameObject& back = scene.createObject("Backdrop");
    PropKit kit;
    // Hills far behind the start, then clouds up the column.
    kit.ball(Vec3(-14.0f, -6.0f, -30.0f), Vec3(16.0f, 12.0f, 4.0f), Color(0.5f, 0.8f, 0.45f, 1.0f))
        .ball(Vec3(14.0f, -8.0f, -32.0f), Vec3(18.0f, 13.0f, 4.0f), Color(0.45f, 0.74f, 0.42f, 1.0f))
        .ball(Vec3(0.0f, -10.0f, -36.0f), Vec3(26.0f, 12.0f, 4.0f), Color(0.6f, 0.85f, 0.55f, 1.0f));
    kit.finish(scene, back, "Backdrop");
    // The clouds in groups of a screen or so, each its own mesh: the ones out of view are not drawn.
    constexpr int kClouds = 24;
    constexpr int kCloudsPerGroup = 2;
    for (int group = 0; group < kClouds / kCloudsPerGroup; ++group) {
        PropKit clouds;
        for (int i = group * kCloudsPerGroup; i < (group + 1) * kCloudsPerGroup; ++i) {
            const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (7.0f + static_cast<float>((i * 7) % 9));
            cloud(clouds, Vec3(x, 14.0f + 18.0f * static_cast<float>(i), -14.0f),
                  1.0f + 0.15f * static_cast<float>(i % 3));
        }
        clouds.finish(scene, scene.createObject("Clouds" + std::to_string(group), &back), "Backdrop");
    }
}

GameObject& JumpWorld::platformTemplate(Scene& scene) {
    GameObject& p = scene.createTemplate("Platform");
    p.addComponent<platform::BoxCollider>(Vec3(kPlatformWidth, kPlatformThickness, kPlatformDepth),
                                          Vec3(0.0f, kPlatformThickness * 0.5f, 0.0f));
    p.addComponent<PlatformScript>();
    PropKit kit;
    const float h = kPlatformThickness;
    kit.box(Vec3(0.0f, h * 0.35f, 0.0f), Vec3(kPlatformWidth - 0.2f, h * 0.7f, kPlatformDepth - 0.2f), kSoil)
        .box(Vec3(0.0f, h * 0.85f, 0.0f), Vec3(kPlatformWidth, h * 0.3f, kPlatformDepth), kGrass);
    // Little tufts along the front edge, so a platform reads as a floating island.
    for (float x : {-1.4f, 0.0f, 1.4f})
        kit.cone(Vec3(x, h, kPlatformDepth * 0.45f), 0.22f, 0.35f, Color(0.3f, 0.65f, 0.28f, 1.0f));
    kit.finish(scene, p, "Platform");
    return p;
}
