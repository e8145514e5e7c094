#include "scenes/menu/WashPanel.h"

#include "platform/core/Scene.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/SoapButtonScript.h"
#include "rooms/SoapScript.h"
#include "rooms/WashPanelScript.h"
#include "rooms/WaterButtonScript.h"
#include "rooms/WaterScript.h"
#include "scenes/Layers.h"
#include "scenes/UiFactory.h"
#include "scenes/kit/MeshKit.h"

#include <memory>

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

namespace {

const Color kChrome(0.7f, 0.75f, 0.82f, 1.0f);
const Color kWaterBlue(0.3f, 0.62f, 1.0f, 0.9f);

// Where the spray leaves the shower head (above the finger, nearer the camera) and the depth
// of the pet's front that it aims at; both relative to the jet.
const Vec3 kNozzle(0.0f, 1.15f, -1.0f);
const Vec3 kAim(0.0f, 0.0f, 0.6f);
constexpr float kSprayRadius = 0.2f;
constexpr float kBubbleRadius = 0.2f;

// A square button with its picture on a card; the picture lets presses through to the button.
Button& pictureButton(Scene& scene, GameObject& parent, const char* name, float x, const char* picture) {
    const Vec2 size(190.0f, 190.0f);
    Button& button = UiFactory::button(scene, parent, name, UiFactory::kBottom, Vec2(x, 150.0f), size,
                                       "Images/UI/panel.png", "", UiFactory::kCard);
    platform::Image& icon = UiFactory::image(scene, button.gameObject(), "Icon", UiFactory::kCentre,
                                             Vec2(0.0f), size * 0.74f, picture);
    icon.raycastTarget = false;
    return button;
}

std::shared_ptr<Material> material(const char* name, Color color, bool unlit = false) {
    auto m = std::make_shared<Material>(name, color);
    m->unlit = unlit;
    return m;
}

void meshOn(GameObject& o, std::shared_ptr<const platform::Mesh> mesh, std::shared_ptr<Material> look) {
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(look));
}

// The jet: a chrome shower head above the finger spraying a stream of drops onto the pet.
// Only the bubbles stop a drop; the rest run out of life inside the pet.
GameObject& waterJet(Scene& scene) {
    GameObject& water = scene.createObject("Water");
    water.transform().setPosition(Vec3(WashPanel::kJetX, WashPanel::kJetY, WashPanel::kJetZ));
    const Vec3 spray = glm::normalize(kAim - kNozzle);

    GameObject& head = scene.createObject("ShowerHead", &water);
    head.transform().setLocalPosition(kNozzle);
    head.transform().setLocalRotation(platform::lookRotation(spray));
    MeshKit kit;
    // Local +z is the spray direction: the rose faces it, the handle leans back and up.
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 20),
            MeshKit::place(Vec3(0.0f, 0.0f, -0.06f), Vec3(90.0f, 0.0f, 0.0f), Vec3(0.62f, 0.07f, 0.62f)),
            kChrome);
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 20),
            MeshKit::place(Vec3(0.0f, 0.0f, 0.0f), Vec3(90.0f, 0.0f, 0.0f), Vec3(0.52f, 0.02f, 0.52f)),
            Color(0.45f, 0.72f, 0.95f, 1.0f));
    kit.add(MeshBuilder::capsule(0.5f, 2.0f, 12, 4),
            MeshKit::place(Vec3(0.0f, 0.36f, -0.4f), Vec3(-50.0f, 0.0f, 0.0f), Vec3(0.14f, 0.36f, 0.14f)),
            kChrome);
    meshOn(head, kit.share("ShowerHead"), material("Chrome", Color(1.0f)));

    GameObject& stream = scene.createObject("part", &head);
    auto& drops = stream.addComponent<platform::ParticleSystem>();
    drops.looping = true;
    drops.emissionRate = 160.0f;
    drops.startSpeed = 8.0f;
    // Long enough to reach well into the pet from the head.
    drops.startLifetime = glm::length(kAim - kNozzle) / drops.startSpeed + 0.22f;
    drops.startSize = 0.15f;
    drops.startColor = kWaterBlue;
    drops.coneAngle = 5.0f;
    drops.coneRadius = kSprayRadius * 0.5f;
    drops.maxParticles = 300;
    drops.collisionEnabled = true;
    drops.collidesWith = platform::Physics::layerBit(Layers::kSoap);
    drops.collisionResponse = platform::ParticleSystem::CollisionResponse::Kill;

    auto& marker = water.addComponent<WaterScript>();
    marker.part = &drops;
    water.setActive(false);
    return water;
}

// One bubble: a solid ball the drops and the finger's ray can hit, and its visual (child 0,
// which bobs): a picture of a bubble with a rim and a glint, facing the camera a little in
// front of the ball's centre, so it reads as round and shiny on any fur and is not cut by it.
std::shared_ptr<GameObject> soapTemplate() {
    auto soap = std::make_shared<GameObject>("SoapPrefab");
    soap->layer = Layers::kSoap;
    soap->transform().setLocalScale(Vec3(WashPanel::kSoapStartScale));
    soap->addComponent<platform::SphereCollider>(kBubbleRadius);
    soap->addComponent<SoapScript>();

    GameObject& visual = soap->createChild("Bubble");
    auto& sprite =
        visual.addComponent<platform::SpriteRenderer>(UiFactory::picture("Images/UI/soap_bubble.png"));
    // The picture's disc (116 of its 128 pixels) spans the ball.
    const float discWidth = sprite.sprite ? sprite.sprite->size().x * 116.0f / 128.0f : 1.0f;
    visual.transform().setLocalScale(Vec3(kBubbleRadius * 2.0f / discWidth));
    visual.transform().setLocalPosition(Vec3(0.0f, 0.0f, -kBubbleRadius));
    return soap;
}

} // namespace

WashPanelScript& WashPanel::build(Scene& scene, GameObject& panel) {
    auto& room = panel.addComponent<WashPanelScript>();
    room.layer = Layers::kWashMask;
    room.Water = &waterJet(scene);
    room.Soaps = &scene.createObject("Soaps");
    room.SoapPrefab = soapTemplate();

    room.WatterButton = &pictureButton(scene, panel, "WatterButton", -230.0f, "Images/UI/water.png");
    room.WatterButton->gameObject().addComponent<WaterButtonScript>().Water = room.Water;
    room.SoapButton = &pictureButton(scene, panel, "SoapButton", 0.0f, "Images/UI/soap.png");
    room.SoapButton->gameObject().addComponent<SoapButtonScript>();
    room.ToiletButton = &pictureButton(scene, panel, "ToiletButton", 230.0f, "Images/UI/toilet.png");
    return room;
}
