#include "scenes/MenuScene.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

using namespace platform;

namespace {

void solid(Scene& scene, const char* name, std::shared_ptr<const Mesh> mesh, Vec3 position, Vec3 scale, Color color) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    o.addComponent<MeshFilter>().mesh = std::move(mesh);
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = color;
    o.addComponent<MeshRenderer>().setMaterial(material);
}

} // namespace

void MenuScene::build(Scene& scene) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition(Vec3(0.0f, 3.3f, -13.5f));
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(0.72f, 0.86f, 0.98f, 1.0f);

    GameObject& lightObject = scene.createObject("Directional Light");
    lightObject.transform().setEulerAngles(Vec3(50.0f, -30.0f, 0.0f));
    lightObject.addComponent<Light>().color = Color(1.0f, 0.96f, 0.9f, 1.0f);

    // The living room until the house is built: floor, back wall and a sofa.
    solid(scene, "Floor", Mesh::plane(), Vec3(0.0f, 0.0f, 0.0f), Vec3(1.4f, 1.0f, 1.0f), Color(0.86f, 0.7f, 0.5f, 1));
    solid(scene, "BackWall", Mesh::cube(), Vec3(0.0f, 4.0f, 5.0f), Vec3(14.0f, 8.0f, 0.2f), Color(0.98f, 0.9f, 0.75f, 1));
    solid(scene, "Sofa", Mesh::cube(), Vec3(-3.5f, 0.6f, 3.8f), Vec3(3.5f, 1.2f, 1.2f), Color(0.45f, 0.6f, 0.85f, 1));

    Canvas& canvas = UiFactory::canvas(scene, "HUD");
    UiFactory::text(scene, canvas.gameObject(), "Title", UiFactory::kTop, Vec2(0.0f, -160.0f), Vec2(900.0f, 160.0f),
                    "Pawhouse", 96, Color(0.35f, 0.2f, 0.1f, 1.0f))
        .bold = true;
}
