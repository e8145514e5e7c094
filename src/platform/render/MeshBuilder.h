#pragma once
// The built-in shapes, made fresh (Mesh::cube() and friends share one copy of each). Sizes
// follow the usual unit primitives; every shape has uvs and normals, with hard edges where
// faces meet at an angle (cube faces, cylinder caps) and smooth ones on curved surfaces.

#include "platform/render/Mesh.h"

namespace platform {

class MeshBuilder {
public:
    /// A cube of edge `size` centred on the origin: 24 vertices, one normal per face.
    [[nodiscard]] static Mesh cube(float size = 1.0f);
    /// A latitude-longitude sphere centred on the origin.
    [[nodiscard]] static Mesh sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    /// An upright cylinder centred on the origin, with flat caps.
    [[nodiscard]] static Mesh cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /// An upright capsule centred on the origin; `height` includes both half-sphere ends.
    [[nodiscard]] static Mesh capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                      int capRings = 8);
    /// A square of edge `size` on XZ facing +y, cut into cells × cells squares.
    [[nodiscard]] static Mesh plane(float size = 10.0f, int cells = 10);
    /// A square of edge `size` on XY facing −z.
    [[nodiscard]] static Mesh quad(float size = 1.0f);
};

} // namespace platform
