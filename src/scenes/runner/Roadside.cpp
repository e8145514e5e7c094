/*
 * Builds one bush mesh and one tree mesh up front, then places any number of objects that share
 * them and a single material. The placed objects hold the meshes and the material themselves, so a
 * Roadside can be a short-lived local while a segment is being dressed.
 */
#include "scenes/runner/Roadside.h"

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/kit/MeshKit.h"

using platform::Color;
using platform::MeshBuilder;
using platform::Vec3;

namespace {

// The colours go into the meshes with each shape, which is why one white material serves bushes
// and trees alike.
const Color kLeaves(0.28f, 0.6f, 0.3f, 1.0f);
const Color kBark(0.5f, 0.34f, 0.2f, 1.0f);
const Color kNeedles(0.22f, 0.55f, 0.32f, 1.0f);

std::shared_ptr<const platform::Mesh> bushMesh() {
    // Wider than tall, sunk a little into the ground.
    const MeshKit::Shape ball{MeshBuilder::sphere(0.5f, 18, 10), MeshBuilder::sphere(0.5f, 14, 8),
                              MeshBuilder::sphere(0.5f, 10, 6)};
    MeshKit kit;
    // The ball of radius 0.5 becomes 2.4 wide and 2 tall; centred at 0.6, it reaches from -0.4 to
    // 1.6.
    kit.add(ball, MeshKit::place(Vec3(0.0f, 0.6f, 0.0f), Vec3(0.0f), Vec3(2.4f, 2.0f, 2.4f)), kLeaves);
    return kit.share("RunBush");
}

std::shared_ptr<const platform::Mesh> treeMesh() {
    const MeshKit::Shape trunk{MeshBuilder::cylinder(0.5f, 2.0f, 20), MeshBuilder::cylinder(0.5f, 2.0f, 12),
                               MeshBuilder::cylinder(0.5f, 2.0f, 8)};
    const MeshKit::Shape crown{MeshKit::cone(1.3f, 3.2f, 24), MeshKit::cone(1.3f, 3.2f, 16),
                               MeshKit::cone(1.3f, 3.2f, 10)};
    MeshKit kit;
    // The trunk is 2.4 tall and starts at the ground, so its top ends inside the crown placed at
    // 2.0 and no gap shows.
    kit.add(trunk, MeshKit::place(Vec3(0.0f, 1.2f, 0.0f), Vec3(0.0f), Vec3(0.5f, 1.2f, 0.5f)), kBark)
        .add(crown, MeshKit::place(Vec3(0.0f, 2.0f, 0.0f)), kNeedles);
    return kit.share("RunTree");
}

} // namespace

Roadside::Roadside()
    : bush_(bushMesh()), tree_(treeMesh()),
      material_(std::make_shared<platform::Material>("Roadside", Color(1.0f))) {}

void Roadside::bush(platform::Scene& scene, platform::GameObject& segment, const Vec3& at) const {
    place(scene, segment, "Bush", bush_, at);
}

void Roadside::tree(platform::Scene& scene, platform::GameObject& segment, const Vec3& at) const {
    place(scene, segment, "Tree", tree_, at);
}

// The position is relative to the segment, so the plants travel with it and are part of its
// copies.
void Roadside::place(platform::Scene& scene, platform::GameObject& segment, const char* name,
                     const std::shared_ptr<const platform::Mesh>& mesh, const Vec3& at) const {
    platform::GameObject& o = scene.createObject(name, &segment);
    o.transform().setLocalPosition(at);
    o.addComponent<platform::MeshFilter>().mesh = mesh;
    o.addComponent<platform::MeshRenderer>().setMaterial(material_);
}
