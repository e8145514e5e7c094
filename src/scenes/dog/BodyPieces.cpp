/*
 * Builds the pieces of the burst as hidden template children under one source object. Each shape
 * function gathers coloured parts in a MeshKit and shares them as one mesh; build() then gives
 * each mesh a renderer, a collider, a body and a timer. The lift in kLift is baked into the
 * vertices, so the collider must carry the same offset, while the object's origin stays at the
 * feet.
 */
#include "scenes/dog/BodyPieces.h"

#include "pet/BreakBodyPartsScript.h"
#include "pet/SelfDestroyBodyParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"
#include "scenes/kit/MeshKit.h"

using platform::Color;
using platform::MeshBuilder;
using platform::Vec3;

namespace {

// Pieces start at belly height above the point the burst names (the pet's feet).
const Vec3 kLift(0.0f, 1.5f, 0.0f);

void ball(MeshKit& kit, const Vec3& at, const Vec3& radii, const Color& c, const Vec3& euler = Vec3(0.0f)) {
    // The sphere has radius 0.5, so doubling the radii for the scale makes them the true
    // half-widths: 0.08 gives scale 0.16, and 0.5 * 0.16 = 0.08.
    kit.add(MeshBuilder::sphere(0.5f, 14, 10), MeshKit::place(kLift + at, euler, radii * 2.0f), c);
}

std::shared_ptr<const platform::Mesh> bone() {
    MeshKit kit;
    const Color white(0.98f, 0.96f, 0.9f, 1.0f);
    // The capsule stands along Y; 90 degrees about Z lays it along X. Its length of 2.0 scaled by
    // 0.22 reaches 0.22 to either side, just where the knobs sit.
    kit.add(MeshBuilder::capsule(0.5f, 2.0f, 12, 4),
            MeshKit::place(kLift, Vec3(0.0f, 0.0f, 90.0f), Vec3(0.12f, 0.22f, 0.12f)), white);
    for (float x : {-0.22f, 0.22f})
        for (float y : {-0.06f, 0.06f})
            ball(kit, Vec3(x, y, 0.0f), Vec3(0.08f), white);
    return kit.share("PieceBone");
}

std::shared_ptr<const platform::Mesh> paw() {
    MeshKit kit;
    ball(kit, Vec3(0.0f), Vec3(0.16f, 0.13f, 0.06f), Color(0.55f, 0.38f, 0.3f, 1.0f));
    for (int i = 0; i < 3; ++i)
        ball(kit, Vec3(-0.12f + 0.12f * static_cast<float>(i), 0.16f + (i == 1 ? 0.03f : 0.0f), -0.02f),
             Vec3(0.055f, 0.06f, 0.04f), Color(0.98f, 0.62f, 0.68f, 1.0f));
    // The pink pad reaches z = -0.04 - 0.03 = -0.07, just past the palm's -0.06; moved back by
    // more than that 0.01, it would vanish inside the palm.
    ball(kit, Vec3(0.0f, -0.01f, -0.04f), Vec3(0.09f, 0.07f, 0.03f), Color(0.98f, 0.62f, 0.68f, 1.0f));
    return kit.share("PiecePaw");
}

std::shared_ptr<const platform::Mesh> heart() {
    MeshKit kit;
    const Color red(0.95f, 0.25f, 0.35f, 1.0f);
    ball(kit, Vec3(-0.08f, 0.05f, 0.0f), Vec3(0.1f), red);
    ball(kit, Vec3(0.08f, 0.05f, 0.0f), Vec3(0.1f), red);
    // Turned over, so the point faces down beneath the two lobes.
    kit.add(MeshKit::cone(0.16f, 0.24f, 12),
            MeshKit::place(kLift + Vec3(0.0f, 0.04f, 0.0f), Vec3(0.0f, 0.0f, 180.0f)), red);
    return kit.share("PieceHeart");
}

std::shared_ptr<const platform::Mesh> fluff() {
    MeshKit kit;
    const Color cream(0.97f, 0.88f, 0.7f, 1.0f);
    ball(kit, Vec3(0.0f), Vec3(0.14f), cream);
    ball(kit, Vec3(0.1f, 0.06f, 0.02f), Vec3(0.1f), cream);
    ball(kit, Vec3(-0.09f, 0.07f, -0.03f), Vec3(0.09f), cream);
    ball(kit, Vec3(0.02f, -0.1f, 0.04f), Vec3(0.08f), cream);
    return kit.share("PieceFluff");
}

} // namespace

BreakBodyPartsScript& BodyPieces::build(platform::Scene& scene) {
    platform::GameObject& source = scene.createObject("BreakBodyParts");
    BreakBodyPartsScript& burst = source.addComponent<BreakBodyPartsScript>();
    auto material = std::make_shared<platform::Material>("BodyPiece", Color(1.0f));
    const std::pair<const char*, std::shared_ptr<const platform::Mesh>> pieces[] = {
        {"Bone", bone()}, {"Paw", paw()}, {"Heart", heart()}, {"Fluff", fluff()}};
    for (const auto& [name, mesh] : pieces) {
        platform::GameObject& piece = scene.createObject(name, &source);
        piece.layer = Layers::kBodyPieces;
        piece.addComponent<platform::MeshFilter>().mesh = mesh;
        piece.addComponent<platform::MeshRenderer>().setMaterial(material);
        // One radius serves the four shapes, so it fits the bone only roughly: that one reaches
        // 0.22 + 0.08 = 0.3 to either side.
        piece.addComponent<platform::SphereCollider>(0.17f, kLift);
        auto& body = piece.addComponent<platform::Rigidbody>();
        // The burst pushes once with at most 10 per axis; a light piece turns that into a fling.
        body.setMass(0.012f);
        body.setDrag(0.3f);
        piece.addComponent<SelfDestroyBodyParts>().waitTime = kLifetime;
        // Templates: only their copies wake.
        piece.setActive(false);
    }
    return burst;
}
