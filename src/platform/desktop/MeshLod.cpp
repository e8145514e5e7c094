#include "platform/desktop/MeshLod.h"

#include "platform/render/MeshBuilder.h"

namespace platform {

// The same sizes as the built-ins, with fewer segments around and fewer rings.
MeshLod::MeshLod() {
    levels_.push_back({Mesh::sphere(), MeshBuilder::sphere(0.5f, 16, 10), MeshBuilder::sphere(0.5f, 10, 7)});
    levels_.push_back(
        {Mesh::capsule(), MeshBuilder::capsule(0.5f, 2.0f, 16, 5), MeshBuilder::capsule(0.5f, 2.0f, 10, 3)});
    levels_.push_back(
        {Mesh::cylinder(), MeshBuilder::cylinder(0.5f, 2.0f, 16), MeshBuilder::cylinder(0.5f, 2.0f, 10)});
}

const Mesh& MeshLod::pick(const Mesh& mesh, float pixels) const {
    // The last level that matches wins, so a list should run from fine to coarse.
    const Mesh* own = &mesh;
    for (const Mesh::Coarser& level : mesh.coarser())
        if (level.mesh && !level.mesh->triangles().empty() && pixels < level.belowPixels)
            own = level.mesh.get();
    if (own != &mesh) return *own;
    if (pixels >= kMediumBelow) return mesh;
    // Built-ins are recognised by address, so an equal copy is not replaced. At 120 pixels a
    // sphere gets the medium level, at 60 the low one.
    for (const Levels& l : levels_)
        if (l.full.get() == &mesh) return pixels < kLowBelow ? l.low : l.medium;
    return mesh;
}

} // namespace platform
