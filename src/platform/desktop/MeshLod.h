#pragma once
// Coarser stand-ins for meshes that are small on screen: a mesh's own (Mesh::coarser(), which
// model builders give their pieces), else for the built-in curved shapes (sphere, capsule,
// cylinder). A 60-pixel ball needs a tenth of the triangles of the full shape, and a software
// rasteriser pays for every triangle. Other meshes are always drawn as they are.

#include "platform/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class MeshLod {
public:
    /// Below these on-screen diameters (pixels) the low and the medium level are drawn.
    static constexpr float kLowBelow = 80.0f;
    static constexpr float kMediumBelow = 200.0f;

    MeshLod();

    /// The mesh to draw for `mesh` when it spans `pixels` across on screen.
    [[nodiscard]] const Mesh& pick(const Mesh& mesh, float pixels) const;

private:
    struct Levels {
        std::shared_ptr<const Mesh> full; // the shared built-in, held so its address stays its own
        Mesh medium;
        Mesh low;
    };
    std::vector<Levels> levels_;
};

} // namespace platform
