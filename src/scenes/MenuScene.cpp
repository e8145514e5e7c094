#include "scenes/MenuScene.h"

#include "home/MenuCameraScript.h"
#include "home/UIScript.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/dog/BodyPieces.h"
#include "scenes/dog/DogModel.h"
#include "scenes/menu/GameChooser.h"
#include "scenes/menu/HomeHud.h"
#include "scenes/menu/HouseRooms.h"
#include "scenes/menu/KitchenPanel.h"
#include "scenes/menu/WashPanel.h"

using namespace platform;

namespace {

void homeCamera(Scene& scene) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.tag = "MainCamera";
    MenuCameraScript& flight = cameraObject.addComponent<MenuCameraScript>();
    cameraObject.transform().setPosition(flight.cameraOriginalPosition);
    // Tipped a little down, so the pet stands in the middle of the portrait view with the
    // toilet corner still in sight.
    cameraObject.transform().setEulerAngles(Vec3(MenuScene::kCameraPitch, 0.0f, 0.0f));
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = MenuScene::kFieldOfView;
    camera.clearFlags = Camera::ClearFlags::Skybox;
    camera.backgroundColor = Color(0.72f, 0.86f, 0.98f, 1.0f);
}

Light& roomLight(Scene& scene) {
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(48.0f, -28.0f, 0.0f));
    Light& light = sun.addComponent<Light>(Color(1.0f), 1.0f);
    // A soft fill from the other side keeps the shaded faces from going muddy.
    GameObject& fill = scene.createObject("Fill Light");
    fill.transform().setEulerAngles(Vec3(25.0f, 150.0f, 0.0f));
    fill.addComponent<Light>(Color(0.8f, 0.85f, 1.0f, 1.0f), 0.35f);
    return light;
}

// The sprite the feeding room shows at the finger while a food is dragged: in the plane of
// the kitchen's drag surface, so it sits right under the finger, and drawn over the pet.
Transform& foodItem(Scene& scene) {
    GameObject& food = scene.createObject("FoodItemTransform");
    food.transform().setPosition(Vec3(0.0f, 2.0f, HouseRooms::kFoodDragDepth));
    food.transform().setLocalScale(Vec3(0.75f));
    SpriteRenderer& sprite = food.addComponent<SpriteRenderer>();
    sprite.sortingOrder = 5;
    sprite.overlay = true;
    food.setActive(false);
    return food.transform();
}

} // namespace

void MenuScene::build(Scene& scene) {
    homeCamera(scene);
    Light& light = roomLight(scene);
    const auto daySky = FormLooks::daySky();
    const auto hellSky = FormLooks::hellSky();
    RenderSettings::of(scene).sky = daySky;

    HouseRooms::build(scene);
    // After the rooms: the walls are drawn first and hide most of it cheaply.
    HouseRooms::garden(scene);
    BodyPieces::build(scene);
    const HomeHud::Popups popups = HomeHud::buildPopups(scene);

    DogModel::Shared shared;
    shared.light = &light;
    shared.revivePanel = popups.revivePanel;
    shared.reviveButton = popups.reviveButton;
    shared.foodItem = &foodItem(scene);
    shared.clips = DogClips::all();
    GameObject& characters = scene.createObject("Characters");
    for (const DogLook& look : {DogLook::pug(), DogLook::shiba()})
        DogModel::build(scene, characters, look, FormLooks::make(look, daySky, hellSky), shared);

    UIScript& hud = HomeHud::build(scene, characters, popups);
    GameChooser::build(scene, *hud.Panels->child(0));
    KitchenPanel::build(scene, *hud.Panels->child(1), *shared.foodItem);
    WashPanel::build(scene, *hud.Panels->child(2));
}
