/*
 * Builds a pet skin's add-ons as child objects of its rig: meshes assembled from simple
 * primitives, looping clips for the parts that move by themselves, particle emitters and trigger
 * colliders. The rig pieces must exist first, because dirt spots and form parts look them up by
 * name and dereference the result at once. Props, dirt, flies and form parts are handed back
 * inactive, and the caller shows them through the returned references or pointers. Nothing is
 * remembered between calls, so calling a builder twice makes a second set of objects.
 */
#include "scenes/dog/DogExtras.h"

#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"
#include "scenes/dog/DogMeshes.h"
#include "scenes/dog/DogRig.h"
#include "scenes/kit/MeshKit.h"

#include <cmath>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Mesh;
using platform::MeshBuilder;
using platform::ParticleSystem;
using platform::Scene;
using platform::Vec3;

namespace {

// Makes a drawable child in one step. With the default position the mesh sits at the parent's
// origin, so a mesh such as the horns must already be modelled in the parent's coordinates.
GameObject& piece(Scene& scene, GameObject& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<platform::Material> material, const Vec3& position = Vec3(0.0f)) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

// Each call makes a new material instead of taking one from the form looks. Being unlit, it shows
// its own colour whatever the scene's lighting.
std::shared_ptr<platform::Material> glow(std::string name, Color color) {
    auto m = std::make_shared<platform::Material>(std::move(name), color);
    m->unlit = true;
    return m;
}

// The clamp lets callers pass a raw ratio: anything below 0 gives pure a and anything above 1
// gives pure b, so colours are never extrapolated.
Color mix(const Color& a, const Color& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Spheres along a path, tapering, with colour by the fraction of the way.
void strand(MeshKit& kit, const std::vector<Vec3>& path, float r0, float r1, const Color& c0,
            const Color& c1) {
    // Four steps per segment: the five-point ram horn has 4 segments, so 16 steps and 17 spheres.
    // The path needs at least two points, or the divisions and index arithmetic below break down.
    const int steps = static_cast<int>(path.size() - 1) * 4;
    for (int i = 0; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        const float at = f * static_cast<float>(path.size() - 1);
        // At the very end f is 1 and at equals the last index, so without the cap path[seg + 1]
        // would read past the end. With five points, at = 4 gives segment 3 and a fraction of 1,
        // which is exactly the last point.
        const auto seg = std::min(static_cast<std::size_t>(at), path.size() - 2);
        const Vec3 p = path[seg] + (path[seg + 1] - path[seg]) * (at - static_cast<float>(seg));
        kit.add(MeshBuilder::sphere(0.5f, 14, 10),
                MeshKit::place(p, Vec3(0.0f), Vec3(2.0f * (r0 + (r1 - r0) * f))), mix(c0, c1, f));
    }
}

// Both horns go into one mesh in head coordinates, mirrored by the sign of side, so a pair is one
// object to show or hide.
std::shared_ptr<const Mesh> hornPair(bool big) {
    MeshKit kit;
    const Color base(0.55f, 0.05f, 0.1f, 1.0f);
    const Color tip(0.14f, 0.02f, 0.04f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        if (big) {
            // Ram horns that curl out and down beside the head.
            strand(kit,
                   {{side * 0.8f, 1.4f, -0.05f},
                    {side * 1.12f, 1.66f, 0.05f},
                    {side * 1.38f, 1.56f, 0.2f},
                    {side * 1.42f, 1.24f, 0.22f},
                    {side * 1.26f, 1.06f, 0.05f}},
                   0.19f, 0.07f, Color(0.3f, 0.22f, 0.24f, 1.0f), tip);
        } else {
            // Colours by height in the placed mesh: pure base up to y = 1.75, half way at 2.0 and
            // pure tip from 2.25 upward.
            const auto paint = [&base, &tip](const Vec3& p, const Vec3&) {
                return mix(base, tip, (p.y - 1.75f) / 0.5f);
            };
            kit.add(MeshKit::cone(0.5f, 1.0f),
                    MeshKit::place(Vec3(side * 0.36f, 1.72f, -0.32f), Vec3(-18.0f, 0.0f, -side * 22.0f),
                                   Vec3(0.3f, 0.55f, 0.3f)),
                    paint);
        }
    }
    return kit.share(big ? "RamHorns" : "Horns");
}

// One wing spread toward +x from its root: a fan of flat lobes on a bony top edge.
std::shared_ptr<const Mesh> wing(bool demon, float side) {
    // The root stays at the mesh origin, so rotating the finished object swings the wing about its
    // shoulder. A side of -1 mirrors the shape through x.
    MeshKit kit;
    const Color skin = demon ? Color(0.42f, 0.07f, 0.15f, 1.0f) : Color(1.0f, 0.99f, 0.95f, 1.0f);
    const Color edge = demon ? Color(0.22f, 0.03f, 0.07f, 1.0f) : Color(0.72f, 0.84f, 1.0f, 1.0f);
    const int lobes = demon ? 3 : 5;
    for (int i = 0; i < lobes; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(lobes - 1);
        // Fans the lobes evenly from the top down: 55, 32.5 and 10 degrees for the demon, and 60,
        // 42.5, 25, 7.5 and -10 for the angel. Dividing by lobes - 1 means there must be at least
        // two lobes.
        const float angle = glm::radians(demon ? 55.0f - 45.0f * f : 60.0f - 70.0f * f);
        const float length = demon ? 1.15f : 1.0f + 0.3f * std::sin(f * 3.14159f);
        const Vec3 dir(std::cos(angle) * side, std::sin(angle), 0.0f);
        // Taking the roll from the mirrored direction keeps the long axis of the lobe on the line
        // out from the root for either side.
        const float roll = glm::degrees(std::atan2(dir.y, dir.x));
        kit.add(MeshBuilder::sphere(0.5f, 20, 12),
                MeshKit::place(dir * (length * 0.55f), Vec3(0.0f, 0.0f, roll),
                               Vec3(length * 1.15f, demon ? 0.42f : 0.3f, 0.05f)),
                [&skin, &edge, length](const Vec3& p, const Vec3&) {
                    // The blend starts at 40% of the lobe's length from the root: at 0.9 of the
                    // length it is half skin and half edge colour.
                    return mix(skin, edge, glm::length(p) / length - 0.4f);
                });
    }
    if (demon)
        kit.add(MeshBuilder::capsule(0.5f, 2.0f, 12, 4),
                MeshKit::place(Vec3(side * 0.38f, 0.62f, 0.0f), Vec3(0.0f, 0.0f, -side * 33.0f),
                               Vec3(0.08f, 0.55f, 0.08f)),
                edge);
    return kit.share(demon ? "BatWing" : "AngelWing");
}

// The pair object carries the animator and the wings are its children. The clip finds each wing by
// name, so the key names and the object names must stay the same.
GameObject& wings(Scene& scene, GameObject& body, const char* name, bool demon, const FormLooks& forms) {
    GameObject& pair = scene.createObject(name, &body);
    pair.transform().setLocalPosition(Vec3(0.0f, 1.05f, 0.6f));
    platform::AnimationClip flap("Flap", demon ? 0.8f : 1.6f, true);
    const float sweep = demon ? 28.0f : 16.0f;
    for (float side : {-1.0f, 1.0f}) {
        const std::string wingName = side < 0.0f ? "WingRight" : "WingLeft";
        GameObject& w =
            piece(scene, pair, wingName, wing(demon, side), forms.detail, Vec3(side * 0.45f, 0.0f, 0.0f));
        // The resting yaw equals the one in the clip's first key, 12 degrees outward.
        w.transform().setLocalEulerAngles(Vec3(0.0f, side * 12.0f, 0.0f));
        // One beat goes out at half time and returns by the end. For the demon that is yaw 12 to
        // 40 degrees in 0.4 s and back by 0.8 s. The last key repeats the first, so the loop has
        // no jump.
        const float half = flap.length() * 0.5f;
        flap.addRotationKey(wingName, 0.0f, Vec3(0.0f, side * 12.0f, side * 6.0f),
                            platform::KeyInterpolation::EaseInOut)
            .addRotationKey(wingName, half, Vec3(0.0f, side * (12.0f + sweep), -side * 10.0f),
                            platform::KeyInterpolation::EaseInOut)
            .addRotationKey(wingName, flap.length(), Vec3(0.0f, side * 12.0f, side * 6.0f));
    }
    // The clip is moved into the animator, so both wings must have added their keys before this
    // point.
    auto& animator = pair.addComponent<platform::Animator>();
    animator.addState("Flap", std::move(flap));
    animator.setDefaultState("Flap");
    pair.setActive(false);
    return pair;
}

// Emits upward from a disc: the system's forward is turned to +y.
ParticleSystem& upwardEmitter(Scene& scene, GameObject& parent, std::string name, const Vec3& position) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    return o.addComponent<ParticleSystem>();
}

} // namespace

// Parented to the arm, the prop follows every arm movement. Only the x offset uses side, so 1 and
// -1 give mirrored places.
GameObject& DogExtras::liftProp(Scene& scene, GameObject& arm, const char* name, float side,
                                const FormLooks& forms) {
    GameObject& prop =
        piece(scene, arm, name, DogMeshes::dumbbell(), forms.detail, Vec3(side * 0.16f, -0.95f, -0.12f));
    prop.setActive(false);
    return prop;
}

std::vector<GameObject*> DogExtras::dirtSpots(Scene& scene, GameObject& model, const FormLooks& forms) {
    struct Spot {
        const char* piece;
        Vec3 point;
        Vec3 normal;
    };
    // The normal of an ellipsoid is the direction divided by the squared radii, not the direction
    // itself. With radii (1, 2, 1), direction (1, 1, 0) gives (1, 0.25, 0) before normalising,
    // leaning toward the flatter side. The length of dir cancels out, so it need not be a unit
    // vector.
    const auto torso = [](const Vec3& dir) {
        return Spot{DogRig::kBody, DogRig::onSurface(DogRig::kTorsoCentre, DogRig::kTorsoRadii, dir),
                    glm::normalize(dir / (DogRig::kTorsoRadii * DogRig::kTorsoRadii))};
    };
    const Vec3 skullDir(0.5f, 0.45f, -0.7f);
    // Points and normals are in the space of the named piece, so each spot moves with that piece.
    // The order here is the order of the returned list.
    const Spot spots[5] = {
        torso(Vec3(-0.7f, 0.05f, -0.7f)),
        {DogRig::kHead, DogRig::onSurface(DogRig::kSkullCentre, DogRig::kSkullRadii, skullDir),
         glm::normalize(skullDir / (DogRig::kSkullRadii * DogRig::kSkullRadii))},
        torso(Vec3(0.72f, -0.4f, -0.55f)),
        {DogRig::kRightArm, Vec3(-0.05f, -0.5f, -0.24f), Vec3(0.0f, 0.0f, -1.0f)},
        {DogRig::kLeftLeg, Vec3(0.04f, -0.32f, -0.3f), Vec3(0.0f, 0.0f, -1.0f)},
    };
    std::vector<GameObject*> dirts;
    // One mesh for every spot: the renderer draws those that move in one call.
    const DogMeshes::MeshPtr mud = DogMeshes::dirt();
    for (int i = 0; i < 5; ++i) {
        const Spot& s = spots[i];
        // Lifting the mud 0.01 along the normal keeps it from lying in the same surface as the fur
        // and flickering.
        GameObject& spot = piece(scene, *model.find(s.piece), "Dirt" + std::to_string(i), mud, forms.detail,
                                 s.point + s.normal * 0.01f);
        // The roll is the right-hand factor, so it turns the patch about its own z axis, which
        // lies along the normal. Rolls of 0, 40, 80, 120 and 160 degrees keep the shared mesh from
        // looking repeated.
        spot.transform().setLocalRotation(
            platform::lookRotation(-s.normal) *
            platform::eulerToQuat(Vec3(0.0f, 0.0f, 40.0f * static_cast<float>(i))));
        spot.setActive(false);
        dirts.push_back(&spot);
    }
    return dirts;
}

// The swarm object turns as a whole to carry the flies around the dog, while each fly only bobs
// within it.
GameObject& DogExtras::flies(Scene& scene, GameObject& effects, const FormLooks& forms) {
    GameObject& swarm = scene.createObject("FlyParticle", &effects);
    platform::AnimationClip buzz("Buzz", 3.0f, true);
    // The empty name addresses the swarm itself. Keys every 120 degrees fix the direction of the
    // turn; 0 and 360 alone are the same orientation and would give no motion to blend.
    for (int k = 0; k <= 3; ++k)
        buzz.addRotationKey("", static_cast<float>(k), Vec3(0.0f, 120.0f * static_cast<float>(k), 0.0f));
    const float heights[3] = {3.5f, 2.4f, 4.3f};
    const float angles[3] = {0.0f, 130.0f, 245.0f};
    const float kBobs[3] = {0.5f, 0.375f, 0.75f};
    const DogMeshes::MeshPtr body = DogMeshes::fly();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Fly" + std::to_string(i);
        const float a = glm::radians(angles[i]);
        const Vec3 at(std::sin(a) * 1.55f, heights[i], std::cos(a) * 1.55f);
        GameObject& fly = piece(scene, swarm, name, body, forms.detail, at);
        // Each fly faces along its circle and bobs at its own pace.
        fly.transform().setLocalEulerAngles(Vec3(0.0f, angles[i] + 90.0f, 0.0f));
        // Whole numbers of bobs per turn, so the loop joins up.
        const float bob = kBobs[i];
        // Each step is half a bob, and the counts are 6, 8 and 4. They must be even: an odd count
        // would end at -0.12 while the loop restarts at +0.12.
        const int steps = static_cast<int>(std::lround(3.0f / bob));
        for (int k = 0; k <= steps; ++k)
            buzz.addPositionKey(name, bob * static_cast<float>(k),
                                at + Vec3(0.0f, k % 2 == 0 ? 0.12f : -0.12f, 0.0f),
                                platform::KeyInterpolation::EaseInOut);
    }
    auto& animator = swarm.addComponent<platform::Animator>();
    animator.addState("Buzz", std::move(buzz));
    animator.setDefaultState("Buzz");

    // As a child of the swarm, the stink appears and disappears with the flies.
    ParticleSystem& stink = upwardEmitter(scene, swarm, "Stink", Vec3(0.0f, 1.6f, 0.3f));
    stink.playOnAwake = true;
    stink.emissionRate = 3.0f;
    stink.startLifetime = 2.2f;
    stink.startSpeed = 0.55f;
    stink.startSize = 0.38f;
    stink.startColor = Color(0.62f, 0.8f, 0.35f, 0.45f);
    stink.coneAngle = 12.0f;
    stink.coneRadius = 1.0f;
    swarm.setActive(false);
    return swarm;
}

// With a zero rate and no looping, all 45 particles come from the single burst. The short duration
// limits emission, while each sparkle still lives 1.3 s.
ParticleSystem& DogExtras::rewardSparkles(Scene& scene, GameObject& effects) {
    ParticleSystem& p = upwardEmitter(scene, effects, "Particle", Vec3(0.0f, 2.4f, -0.4f));
    p.looping = false;
    p.duration = 0.1f;
    p.emissionRate = 0.0f;
    p.burstCount = 45;
    p.startLifetime = 1.3f;
    p.startSpeed = 5.5f;
    p.startSize = 0.24f;
    p.startColor = Color(1.0f, 0.84f, 0.25f, 1.0f);
    p.gravityModifier = 0.8f;
    p.coneAngle = 55.0f;
    p.coneRadius = 0.5f;
    return p;
}

// Set up as a single burst like the sparkles, but with slower, larger particles and a wide
// 80-degree cone, so it spreads sideways more than it rises.
ParticleSystem& DogExtras::explodePuff(Scene& scene, GameObject& effects) {
    ParticleSystem& p = upwardEmitter(scene, effects, "ExplodeParticle", Vec3(0.0f, 1.6f, 0.0f));
    p.looping = false;
    p.duration = 0.1f;
    p.emissionRate = 0.0f;
    p.burstCount = 60;
    p.startLifetime = 0.9f;
    p.startSpeed = 3.0f;
    p.startSize = 0.6f;
    p.startColor = Color(0.75f, 0.72f, 0.7f, 0.8f);
    p.coneAngle = 80.0f;
    p.coneRadius = 0.8f;
    return p;
}

// Parts hang from the piece they should move with: horns and halo from the head, wings from the
// body, and the demon's aura from the effects object.
DogExtras::FormParts DogExtras::formParts(Scene& scene, GameObject& model, const FormLooks& forms) {
    FormParts parts;
    GameObject& head = *model.find(DogRig::kHead);
    GameObject& body = *model.find(DogRig::kBody);
    GameObject& effects = *model.find(DogRig::kEffects);

    parts.horn0 = &piece(scene, head, "Horn0", hornPair(false), forms.detail);
    parts.horn1 = &piece(scene, head, "Horn1", hornPair(true), forms.detail);
    parts.demonWings = &wings(scene, body, "DemonWings", true, forms);
    parts.angelWings = &wings(scene, body, "AngelWings", false, forms);

    GameObject& demonAura = scene.createObject("DemonAura", &effects);
    MeshKit glowBall;
    // Scaling the ball to 3.8 by 5 by 3.2 around y = 2.2 makes an egg reaching from -0.3 to 4.7,
    // enclosing the pet. White paint leaves the tint to the glow material.
    glowBall.add(MeshBuilder::sphere(0.5f, 24, 16),
                 MeshKit::place(Vec3(0.0f, 2.2f, 0.0f), Vec3(0.0f), Vec3(3.8f, 5.0f, 3.2f)), Color(1.0f));
    piece(scene, demonAura, "Glow", glowBall.share("AuraGlow"),
          glow("DemonGlow", Color(1.0f, 0.12f, 0.05f, 0.16f)));
    ParticleSystem& embers = upwardEmitter(scene, demonAura, "Embers", Vec3(0.0f, 0.2f, 0.0f));
    embers.playOnAwake = true;
    embers.emissionRate = 14.0f;
    embers.startLifetime = 1.6f;
    embers.startSpeed = 1.4f;
    embers.startSize = 0.16f;
    embers.startColor = Color(1.0f, 0.42f, 0.08f, 0.95f);
    embers.coneAngle = 8.0f;
    embers.coneRadius = 1.4f;
    parts.demonAura = &demonAura;

    GameObject& angelAura = scene.createObject("AngelAura", &head);
    MeshKit ring;
    ring.add(MeshKit::torus(0.5f, 0.08f, 40, 10),
             MeshKit::place(Vec3(0.0f, 2.28f, -0.1f), Vec3(12.0f, 0.0f, 0.0f), Vec3(1.0f)), Color(1.0f));
    piece(scene, angelAura, "Halo", ring.share("Halo"), glow("HaloGold", Color(1.0f, 0.86f, 0.32f, 1.0f)));
    // The emitter sits just under the halo and its 0.5 radius matches the ring, so the twinkles
    // rise around it.
    ParticleSystem& twinkle = upwardEmitter(scene, angelAura, "Twinkle", Vec3(0.0f, 2.2f, -0.1f));
    twinkle.playOnAwake = true;
    twinkle.emissionRate = 6.0f;
    twinkle.startLifetime = 1.4f;
    twinkle.startSpeed = 0.35f;
    twinkle.startSize = 0.12f;
    twinkle.startColor = Color(1.0f, 0.95f, 0.6f, 0.9f);
    twinkle.coneAngle = 30.0f;
    twinkle.coneRadius = 0.5f;
    parts.angelAura = &angelAura;

    // Runs last because it dereferences all six pointers. A part added to FormParts needs an entry
    // here too, or it starts out visible.
    for (GameObject* p :
         {parts.horn0, parts.horn1, parts.demonWings, parts.angelWings, parts.demonAura, parts.angelAura})
        p->setActive(false);
    return parts;
}

// All three volumes are triggers, so they report overlaps without pushing anything away.
void DogExtras::volumes(Scene& scene, GameObject& holder) {
    // Tight around the body so soap bubbles land on the fur; names tell the wash room "pet".
    GameObject& body = scene.createObject("CharacterPartBody", &holder);
    body.layer = Layers::kPetTouch;
    body.addComponent<platform::CapsuleCollider>(0.82f, 2.3f, platform::CapsuleCollider::Axis::Y,
                                                 Vec3(0.0f, 1.45f, 0.0f))
        .setTrigger(true);
    // The skull centre is measured from the head's pivot, so the pivot is added to place the
    // sphere in the holder's space.
    GameObject& skull = scene.createObject("CharacterPartHead", &holder);
    skull.layer = Layers::kPetTouch;
    skull.addComponent<platform::SphereCollider>(1.02f, DogRig::kHeadPivot + DogRig::kSkullCentre)
        .setTrigger(true);

    // Shares its centre with the touch sphere but needs its own object, because an object has a
    // single layer and this one is found by the head layer and tag.
    GameObject& head = scene.createObject("HeadVolume", &holder);
    head.layer = Layers::kPetHead;
    head.tag = Layers::kHeadTag;
    head.addComponent<platform::SphereCollider>(1.05f, DogRig::kHeadPivot + DogRig::kSkullCentre)
        .setTrigger(true);
}
