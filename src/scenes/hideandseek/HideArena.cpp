#include "scenes/hideandseek/HideArena.h"

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/Layers.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Scene;
using platform::Vec3;

namespace {

struct Wall {
    Vec3 centre;
    Vec3 size;
};

// Inner walls: long enough to hide behind, with gaps everywhere to run through.
constexpr Wall kInnerWalls[] = {
    {{-6.0f, 0.0f, 3.0f}, {6.0f, 0.0f, 0.5f}},   {{5.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 5.0f}},
    {{-1.0f, 0.0f, -4.5f}, {7.0f, 0.0f, 0.5f}},  {{-8.0f, 0.0f, -9.0f}, {0.5f, 0.0f, 6.0f}},
    {{6.5f, 0.0f, -11.0f}, {5.0f, 0.0f, 0.5f}},  {{0.5f, 0.0f, -14.0f}, {0.5f, 0.0f, 5.0f}},
    {{-5.0f, 0.0f, -17.0f}, {5.0f, 0.0f, 0.5f}},
};

GameObject& block(Scene& scene, GameObject& parent, std::string name, const Vec3& centre, const Vec3& size,
                  const std::shared_ptr<Material>& look) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.layer = Layers::kHideWall;
    o.transform().setPosition(centre + Vec3(0.0f, HideArena::kWallHeight / 2.0f, 0.0f));
    o.transform().setLocalScale(Vec3(size.x, HideArena::kWallHeight, size.z));
    o.addComponent<platform::MeshFilter>().mesh = platform::Mesh::cube();
    o.addComponent<platform::MeshRenderer>().setMaterial(look);
    o.addComponent<platform::BoxCollider>();
    return o;
}

void camera(Scene& scene) {
    GameObject& o = scene.createObject("Main Camera");
    o.tag = "MainCamera";
    // The pet keeps it 6 above and 2 behind itself; tipped down so the pet sits mid-screen.
    o.transform().setPosition(Vec3(3.0f, 6.0f, -20.0f));
    o.transform().setEulerAngles(Vec3(68.0f, 0.0f, 0.0f));
    platform::Camera& c = o.addComponent<platform::Camera>();
    c.fieldOfView = 62.0f;
    c.clearFlags = platform::Camera::ClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.78f, 0.55f, 1.0f);
}

void lights(Scene& scene) {
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(55.0f, -30.0f, 0.0f));
    sun.addComponent<platform::Light>(Color(1.0f, 0.97f, 0.9f, 1.0f), 1.0f);
    GameObject& fill = scene.createObject("Fill Light");
    fill.transform().setEulerAngles(Vec3(30.0f, 150.0f, 0.0f));
    fill.addComponent<platform::Light>(Color(0.8f, 0.85f, 1.0f, 1.0f), 0.35f);
}

} // namespace

void HideArena::build(Scene& scene) {
    camera(scene);
    lights(scene);
    GameObject& yard = scene.createObject("Yard");
    GameObject& floor = scene.createObject("Floor", &yard);
    const float width = 2.0f * kHalfWidth;
    const float depth = kNearZ - kFarZ;
    floor.transform().setPosition(Vec3(0.0f, 0.0f, (kNearZ + kFarZ) / 2.0f));
    floor.transform().setLocalScale(Vec3(width / 10.0f, 1.0f, depth / 10.0f));
    floor.addComponent<platform::MeshFilter>().mesh = platform::Mesh::plane();
    floor.addComponent<platform::MeshRenderer>().setMaterial(
        std::make_shared<Material>("Grass", Color(0.56f, 0.8f, 0.45f, 1.0f)));

    auto hedge = std::make_shared<Material>("Hedge", Color(0.28f, 0.55f, 0.3f, 1.0f));
    auto fence = std::make_shared<Material>("Fence", Color(0.86f, 0.66f, 0.44f, 1.0f));
    const float t = 0.6f;
    block(scene, yard, "WallNear", Vec3(0.0f, 0.0f, kNearZ), Vec3(width + t, 0.0f, t), hedge);
    block(scene, yard, "WallFar", Vec3(0.0f, 0.0f, kFarZ), Vec3(width + t, 0.0f, t), hedge);
    block(scene, yard, "WallLeft", Vec3(-kHalfWidth, 0.0f, (kNearZ + kFarZ) / 2.0f), Vec3(t, 0.0f, depth),
          hedge);
    block(scene, yard, "WallRight", Vec3(kHalfWidth, 0.0f, (kNearZ + kFarZ) / 2.0f), Vec3(t, 0.0f, depth),
          hedge);
    int i = 0;
    for (const Wall& w : kInnerWalls)
        block(scene, yard, "Wall" + std::to_string(i++), w.centre, w.size, fence);
}
