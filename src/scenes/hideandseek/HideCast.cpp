/*
 * Creates the playing figures of a match as objects with colliders, models and scripts. A dog is
 * built in layers: an object at body height carries the collider, the rigidbody and the script,
 * while its model, cone and marks hang below it as children and are lowered by that height to
 * reach the floor. The file-local helpers make those layers, and `build` calls the four builders
 * in turn, so the order of its calls is the order in which the objects enter the scene. The pet's
 * and the seeker's scripts are returned as plain pointers to components on these objects, so they
 * are good for as long as the objects exist.
 */
#include "scenes/hideandseek/HideCast.h"

#include "minigames/hideandseek/BotScript.h"
#include "minigames/hideandseek/CoinScript.h"
#include "minigames/hideandseek/CoinsController.h"
#include "minigames/hideandseek/CreateDogFootPrintScript.h"
#include "minigames/hideandseek/LineOfSight.h"
#include "minigames/hideandseek/PlayerScript.h"
#include "minigames/hideandseek/SeekerScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"
#include "scenes/hideandseek/DogFigure.h"
#include "scenes/hideandseek/FootPrintFade.h"
#include "scenes/hideandseek/MatchEndBrake.h"
#include "scenes/kit/MeshKit.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec3;

namespace {

// Floor points, with y at 0: `bots` adds the body height for a dog and the print height for its
// footprint. The loop there runs to a fixed 6, so this list must keep at least that many entries.
constexpr Vec3 kBotStarts[] = {{-9.0f, 0.0f, 6.0f}, {9.0f, 0.0f, 6.0f},    {-10.0f, 0.0f, -4.0f},
                               {9.0f, 0.0f, -6.0f}, {-3.0f, 0.0f, -12.0f}, {6.0f, 0.0f, -17.0f}};
// Also a floor point; `seeker` lifts it by the body height.
constexpr Vec3 kSeekerStart{-2.0f, 0.0f, -1.5f};

// Makes a new material on each call. Callers that want to share one, as the caught marks do, must
// keep the pointer and pass it on.
std::shared_ptr<Material> castGlow(std::string name, Color color) {
    auto m = std::make_shared<Material>(std::move(name), color);
    // Unlit, so the scene's lights do not shade the cones, prints, marks and horns.
    m->unlit = true;
    return m;
}

// Adds a drawn child to `parent`. The mesh may be null: `cone` passes none and hands the empty
// filter to its LineOfSight instead.
GameObject& shape(Scene& scene, GameObject& parent, std::string name,
                  std::shared_ptr<const platform::Mesh> mesh, std::shared_ptr<Material> look) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(look));
    return o;
}

// A body that walks on the floor: no gravity, never tipping over, never leaving the floor.
void walker(GameObject& o, int layer) {
    o.layer = layer;
    // The box is 1.0 tall, twice kBodyHeight, so on a body centred at that height it reaches from
    // the floor at 0 up to 1.
    o.addComponent<platform::BoxCollider>(Vec3(0.6f, 1.0f, 0.7f));
    auto& body = o.addComponent<platform::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(platform::RigidbodyConstraints::FreezeRotation |
                        platform::RigidbodyConstraints::FreezePositionY);
    o.addComponent<MatchEndBrake>();
}

// A flat view cone on the floor below the dog's centre; the cone's object starts hidden.
LineOfSight& cone(Scene& scene, GameObject& dog, float radius, float angle, int targets, Color color) {
    GameObject& o = shape(scene, dog, "lineOfSight", nullptr, castGlow("ViewCone", color));
    // Local y is 0.05 - 0.5 = -0.45, which under a body centre at 0.5 puts the cone at 0.05, just
    // clear of the floor so the two surfaces do not coincide.
    o.transform().setLocalPosition(Vec3(0.0f, 0.05f - HideCast::kBodyHeight, 0.0f));
    auto& sight = o.addComponent<LineOfSight>();
    sight.viewRadius = radius;
    sight.viewAngle = angle;
    sight.targetMask = targets;
    sight.obstacleMask = Layers::kViewBlockers;
    sight.meshResolution = 1.0f;
    sight.edgeResolveIterations = 4;
    sight.edgeDstThreshold = 0.5f;
    // The filter was added by `shape` a moment ago, so the lookup finds it, still without a mesh.
    sight.viewMeshFilter = o.getComponent<platform::MeshFilter>();
    o.setActive(false);
    return sight;
}

std::shared_ptr<const platform::Mesh> pawPrint() {
    MeshKit kit;
    const Color c(1.0f);
    // The ball is 1 across before scaling, so the scale reads as the pad's size: 0.16 wide, 0.14
    // long and flattened to 0.01.
    kit.add(MeshBuilder::sphere(0.5f, 12, 6),
            MeshKit::place(Vec3(0.0f), Vec3(0.0f), Vec3(0.16f, 0.01f, 0.14f)), c);
    for (int i = 0; i < 3; ++i) {
        // The toes land at x -0.08, 0 and 0.08; the middle one sits at z 0.14 and its neighbours
        // at 0.11, which gives the arched front of a paw pointing along +z.
        const float x = -0.08f + 0.08f * static_cast<float>(i);
        const float z = 0.11f + (i == 1 ? 0.03f : 0.0f);
        kit.add(MeshBuilder::sphere(0.5f, 10, 5),
                MeshKit::place(Vec3(x, 0.0f, z), Vec3(0.0f), Vec3(0.06f, 0.01f, 0.07f)), c);
    }
    return kit.share("PawPrint");
}

// A red ring on the floor and a cross floating above: this one is caught.
std::shared_ptr<const platform::Mesh> caughtMark() {
    MeshKit kit;
    const Color red(0.95f, 0.2f, 0.25f, 1.0f);
    // Uses the same drop as the view cone: the mark hangs from a body centre, so the ring comes
    // out 0.05 above the floor.
    kit.add(MeshKit::torus(0.7f, 0.06f, 28, 8),
            MeshKit::place(Vec3(0.0f, 0.05f - HideCast::kBodyHeight, 0.0f)), red);
    // Two upright bars turned 45 degrees either way cross into an X. Its centre is 1.3 above the
    // body centre, so 1.8 above the floor.
    for (float a : {45.0f, -45.0f})
        kit.add(MeshBuilder::cube(),
                MeshKit::place(Vec3(0.0f, 1.3f, 0.0f), Vec3(0.0f, 0.0f, a), Vec3(0.12f, 0.6f, 0.12f)), red);
    return kit.share("CaughtMark");
}

PlayerScript& player(Scene& scene) {
    // The coins know the pet by this name.
    GameObject& pet = scene.createObject(CoinScript::kTaker);
    pet.transform().setPosition(Vec3(3.0f, HideCast::kBodyHeight, HideCast::kPetStartZ));
    walker(pet, Layers::kHidePet);
    const DogLook look = DogFigure::currentSkin();
    GameObject& model =
        DogFigure::build(scene, pet, "PetModel", look, DogFigure::normal(look), HideCast::kDogScale);
    // The model has its origin at the feet and the body object at the centre, so it is lowered by
    // the difference. The bots and the seeker do the same.
    model.transform().setLocalPosition(Vec3(0.0f, -HideCast::kBodyHeight, 0.0f));
    PlayerScript& script = pet.addComponent<PlayerScript>();
    // The demon coat is made from the same look as the normal model, so it matches the skin the
    // pet wears. The look is read once here; a later change of skin does not reach this pet.
    script.DemonMaterial = DogFigure::demon(look).coat;
    // The pet's cone is longer and wider than the seeker's: 4.5 and 100 degrees against 4 and 80.
    script.lineOfSight =
        &cone(scene, pet, 4.5f, 100.0f, Layers::kPetConeTargets, Color(1.0f, 0.25f, 0.2f, 0.3f));
    return script;
}

// The meshes, the model pieces and the mark's material are made once before the loop and shared by
// the bots; what has to differ from bot to bot is made inside it.
void bots(Scene& scene) {
    GameObject& prints = scene.createObject("FootPrints");
    const auto printMesh = pawPrint();
    const auto markMesh = caughtMark();
    // White, because the mark's red is already given to its mesh.
    const auto markLook = castGlow("Caught", Color(1.0f));
    const DogLook look = DogFigure::blank();
    const DogFigure::Pieces pieces = DogFigure::piecesOf(look);
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        GameObject& bot = scene.createObject("Bot" + n);
        bot.transform().setPosition(kBotStarts[i] + Vec3(0.0f, HideCast::kBodyHeight, 0.0f));
        walker(bot, Layers::kHideBot);
        // Each bot gets materials of its own: it tints them in its own colour.
        GameObject& model = DogFigure::build(scene, bot, "BotModel", look, pieces, DogFigure::normal(look),
                                             HideCast::kDogScale);
        model.transform().setLocalPosition(Vec3(0.0f, -HideCast::kBodyHeight, 0.0f));
        // Starts hidden under the bot, so it moves with the bot once shown.
        shape(scene, bot, "CaughtMark", markMesh, markLook).setActive(false);
        bot.addComponent<BotScript>();

        // The print belongs to the "FootPrints" holder and not to the bot, so it stays where it is
        // put while the bot walks on. It has a material of its own, so changing one print's look
        // leaves the others alone.
        GameObject& print = shape(scene, prints, "FootPrint" + n, printMesh, castGlow("Print", Color(1.0f)));
        print.transform().setPosition(kBotStarts[i] + Vec3(0.0f, CreateDogFootPrintScript::kHeight, 0.0f));
        print.addComponent<FootPrintFade>();
        bot.addComponent<CreateDogFootPrintScript>().FootPrint = &print;
    }
}

SeekerScript& seeker(Scene& scene) {
    GameObject& o = scene.createObject("Seeker");
    o.transform().setPosition(kSeekerStart + Vec3(0.0f, HideCast::kBodyHeight, 0.0f));
    walker(o, Layers::kHideSeeker);
    const DogLook look = DogLook::pug();
    GameObject& model =
        DogFigure::build(scene, o, "SeekerModel", look, DogFigure::demon(look), HideCast::kDogScale);
    model.transform().setLocalPosition(Vec3(0.0f, -HideCast::kBodyHeight, 0.0f));
    // Two horns on the head: no mistaking who is looking.
    if (GameObject* head = model.find("Head")) {
        // One cone mesh serves both horns.
        const auto horn = std::make_shared<const platform::Mesh>(MeshKit::cone(0.18f, 0.7f, 12));
        for (float side : {-1.0f, 1.0f}) {
            GameObject& h =
                shape(scene, *head, "Horn", horn, castGlow("Horn", Color(0.2f, 0.05f, 0.08f, 1.0f)));
            // For side 1 the horn sits at x 0.55 and turns -20 degrees about z, which leans its
            // tip towards +x; side -1 mirrors both signs, so the horns spread outwards.
            h.transform().setLocalPosition(Vec3(0.55f * side, 1.7f, 0.0f));
            h.transform().setLocalEulerAngles(Vec3(0.0f, 0.0f, -20.0f * side));
        }
    }
    // Hides the model and the horns under it, but leaves the seeker's own object active with its
    // collider, body and script.
    model.setActive(false);
    SeekerScript& script = o.addComponent<SeekerScript>();
    script.lineOfSight =
        &cone(scene, o, 4.0f, 80.0f, Layers::kSeekerConeTargets, Color(1.0f, 0.45f, 0.1f, 0.35f));
    return script;
}

void coins(Scene& scene) {
    GameObject& holder = scene.createObject("Coins");
    const auto disc = std::make_shared<const platform::Mesh>(MeshBuilder::cylinder(0.5f, 0.2f, 20));
    const auto gold = std::make_shared<Material>("Gold", Color(1.0f, 0.8f, 0.2f, 1.0f));
    for (int i = 0; i < HideCast::kCoinCount; ++i) {
        GameObject& coin = scene.createObject("Coin" + std::to_string(i), &holder);
        // The coins are all created on this one spot, 0.6 above the floor; the loop gives them no
        // places of their own.
        coin.transform().setPosition(Vec3(0.0f, 0.6f, 0.0f));
        // A trigger reports contact without blocking, so dogs can run through a coin.
        coin.addComponent<platform::SphereCollider>(0.45f).setTrigger(true);
        coin.addComponent<CoinScript>();
        // Stood on its edge so it spins like a coin.
        GameObject& face = shape(scene, coin, "Face", disc, gold);
        face.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
        // Scales the drawn disc to 0.6 across. The collider sits on the parent and keeps its 0.45
        // radius, so a coin is touched a little outside its visible rim.
        face.transform().setLocalScale(Vec3(0.6f));
    }
    // Added after the loop, so the coins are already children of the holder when the controller
    // arrives.
    holder.addComponent<CoinsController>();
}

} // namespace

HideCast::Cast HideCast::build(Scene& scene) {
    Cast cast;
    cast.player = &player(scene);
    bots(scene);
    cast.seeker = &seeker(scene);
    coins(scene);
    return cast;
}
