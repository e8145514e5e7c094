#include "scenes/runner/RunWorld.h"

#include "minigames/frame/ContactTags.h"
#include "minigames/runner/RunFloorScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "scenes/kit/PropKit.h"
#include "scenes/minigame/GameSky.h"
#include "scenes/runner/Roadside.h"
#include "scenes/runner/Spinner.h"

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

const Color kRoad(0.86f, 0.72f, 0.52f, 1.0f);
const Color kKerb(0.98f, 0.96f, 0.9f, 1.0f);
const Color kKerbRed(0.92f, 0.3f, 0.28f, 1.0f);
const Color kGoldColor(1.0f, 0.8f, 0.15f, 1.0f);

// Taken from the script, so that the road and the floor's collider keep the length the script
// works with.
constexpr float kLength = RunFloorScript::kLength;

// The segment's look: striped kerbs and lane marks on the sandy road, and bushes and trees along
// both sides.
void segmentLook(Scene& scene, GameObject& segment) {
    PropKit kit;
    const float half = RunWorld::kTrackWidth * 0.5f;
    for (int i = 0; i < 29; ++i) {
        const float z = 2.5f + 5.0f * static_cast<float>(i);
        const Color& kerb = i % 2 == 0 ? kKerb : kKerbRed;
        for (float side : {-1.0f, 1.0f})
            kit.box(Vec3(side * (half + 0.3f), 0.0f, z), Vec3(0.6f, 0.5f, 5.0f), kerb);
        if (i % 2 == 0) {
            for (float lane : {-1.5f, 1.5f})
                kit.box(Vec3(lane, 0.01f, z), Vec3(0.15f, 0.02f, 2.2f), Color(0.96f, 0.9f, 0.78f, 1.0f));
        }
    }
    kit.finish(scene, segment, "RunFloor");
    const Roadside roadside;
    for (int i = 0; i < 10; ++i) {
        const float z = 7.0f + 14.5f * static_cast<float>(i);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        roadside.bush(scene, segment, Vec3(side * (half + 2.2f), 0.0f, z));
        roadside.tree(scene, segment, Vec3(-side * (half + 3.5f), 0.0f, z + 5.0f));
    }
}

GameObject& obstacleTemplate(Scene& scene) {
    GameObject& o = scene.createTemplate("Obstacle");
    o.tag = ContactTags::kObstacle;
    o.addComponent<platform::BoxCollider>(Vec3(1.4f, 1.0f, 1.0f));
    PropKit kit;
    // A crate with red and white hazard bands: it reads against the sandy track from afar.
    kit.box(Vec3(0.0f), Vec3(1.4f, 1.0f, 1.0f), Color(0.85f, 0.22f, 0.2f, 1.0f))
        .box(Vec3(0.0f, 0.0f, -0.51f), Vec3(1.42f, 0.28f, 0.02f), kKerb)
        .box(Vec3(0.0f, 0.51f, 0.0f), Vec3(1.2f, 0.02f, 0.8f), Color(0.95f, 0.45f, 0.35f, 1.0f));
    kit.finish(scene, o, "Obstacle");
    return o;
}

GameObject& coinTemplate(Scene& scene) {
    GameObject& c = scene.createTemplate("Coin");
    c.tag = ContactTags::kScore;
    auto& volume = c.addComponent<platform::SphereCollider>();
    volume.setRadius(0.5f);
    volume.setTrigger(true);
    GameObject& face = scene.createObject("Face", &c);
    face.addComponent<Spinner>();
    PropKit kit;
    // Standing on edge, facing along z.
    kit.cylinder(Vec3(0.0f), 0.45f, 0.12f, kGoldColor, Vec3(90.0f, 0.0f, 0.0f))
        .cylinder(Vec3(0.0f), 0.3f, 0.16f, Color(1.0f, 0.92f, 0.45f, 1.0f), Vec3(90.0f, 0.0f, 0.0f));
    kit.finish(scene, face, "Coin");
    return c;
}

} // namespace

GameObject& RunWorld::skyAndCamera(Scene& scene) {
    GameSky::apply(scene, "RunSky", Color(0.4f, 0.7f, 0.98f, 1.0f), Color(0.92f, 0.96f, 1.0f, 1.0f));
    platform::RenderSettings::of(scene).ambient = Color(0.55f, 0.55f, 0.6f, 1.0f);
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(50.0f, 20.0f, 0.0f));
    sun.addComponent<platform::Light>(Color(1.0f), 1.0f);

    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.tag = "MainCamera";
    // High behind the pet, looking down the track: in the portrait frame the whole steering
    // width (the pet's own width too) fits at the pet's depth, and the track ahead fills the
    // screen up to the score.
    cameraObject.transform().setPosition(Vec3(0.0f, 10.0f, kPetZ - 12.0f));
    cameraObject.transform().setEulerAngles(Vec3(26.0f, 0.0f, 0.0f));
    auto& camera = cameraObject.addComponent<platform::Camera>();
    camera.fieldOfView = 65.0f;
    camera.farClipPlane = kViewDistance;
    camera.clearFlags = platform::Camera::ClearFlags::Skybox;
    return cameraObject;
}

void RunWorld::meadow(Scene& scene) {
    GameObject& meadow = scene.createObject("Meadow");
    PropKit kit;
    kit.box(Vec3(0.0f, -0.6f, 60.0f), Vec3(160.0f, 0.2f, 160.0f), Color(0.45f, 0.76f, 0.38f, 1.0f));
    // The road's sand looks the same wherever it is, so it lies still under the segments' kerbs
    // and marks, where the first segment starts: the frame keeps it instead of drawing it again.
    kit.box(Vec3(0.0f, -0.25f, kLength * 0.5f), Vec3(kTrackWidth, 0.5f, kLength + 0.6f), kRoad);
    kit.finish(scene, meadow, "Meadow");
}

RunWorld::Templates RunWorld::templates(Scene& scene) {
    Templates t;
    t.obstacle = &obstacleTemplate(scene);
    t.coin = &coinTemplate(scene);
    GameObject& floor = scene.createTemplate("RunFloor");
    // The box is centred at y -0.5 and 1 high, so its top is at 0, flush with the road. It starts
    // at z 0, which makes the segment's origin its near end.
    floor.addComponent<platform::BoxCollider>(Vec3(kTrackWidth, 1.0f, kLength),
                                              Vec3(0.0f, -0.5f, kLength * 0.5f));
    auto& script = floor.addComponent<RunFloorScript>();
    script.RunFloor = &floor;
    script.Obstacle = t.obstacle;
    script.Coin = t.coin;
    segmentLook(scene, floor);
    t.floor = &floor;
    return t;
}

void RunWorld::firstSegment(Scene& scene, const GameObject& floorTemplate) {
    std::unique_ptr<GameObject> first = floorTemplate.cloneTree();
    first->transform().setPosition(Vec3(0.0f));
    // The scene takes over ownership here and `first` is empty afterwards. The current number of
    // roots as the index puts the segment after the existing ones.
    scene.adoptRoot(std::move(first), scene.roots().size());
}
