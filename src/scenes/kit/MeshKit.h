#pragma once
// Builds one mesh out of several placed shapes, each painted with vertex colours, so that a
// model piece (a head with its ears and snout, an arm with its paw) is one renderer whose
// material can tint the whole of it. Shapes given at three levels of detail make the piece's
// coarser stand-ins too (Mesh::coarser). Also the few shapes the built-in set lacks.

#include "platform/render/Mesh.h"
#include "scenes/kit/HiddenFaces.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

class MeshKit {
public:
    /// Colour of a vertex from its position and normal after placement.
    using Paint =
        std::function<platform::Color(const platform::Vec3& position, const platform::Vec3& normal)>;
    /// Texture coordinate of a vertex from its position after placement.
    using Mapping = std::function<platform::Vec2(const platform::Vec3& position)>;

    /// Where every vertex samples the texture unless mapped: a plain white spot of the skin atlas.
    static constexpr platform::Vec2 kPlainUv{0.75f, 0.5f};

    /// One shape at three levels: as it is, and with fewer facets for a piece small on screen,
    /// where the coarser facets stay within about a pixel of the full shape.
    struct Shape {
        platform::Mesh full;
        platform::Mesh coarse;   // while the whole piece spans fewer than kCoarseBelow pixels
        platform::Mesh coarsest; // fewer than kCoarsestBelow
    };
    static constexpr float kCoarseBelow = 100.0f;
    static constexpr float kCoarsestBelow = 40.0f;

    /// Adds `shape` moved by `placement`, in one colour.
    MeshKit& add(const platform::Mesh& shape, const platform::Mat4& placement, const platform::Color& color);
    /// Adds `shape` moved by `placement`, painted vertex by vertex.
    MeshKit& add(const platform::Mesh& shape, const platform::Mat4& placement, const Paint& paint);
    /// Adds `shape` with texture coordinates from `mapping` (white vertices).
    MeshKit& addMapped(const platform::Mesh& shape, const platform::Mat4& placement, const Mapping& mapping);
    /// The same for a shape with levels of detail: each level goes into that level of the piece.
    MeshKit& add(const Shape& shape, const platform::Mat4& placement, const platform::Color& color);
    MeshKit& add(const Shape& shape, const platform::Mat4& placement, const Paint& paint);
    MeshKit& addMapped(const Shape& shape, const platform::Mat4& placement, const Mapping& mapping);

    /// The merged mesh (its full level).
    [[nodiscard]] platform::Mesh build(std::string name) const;
    /// The merged mesh, shared, with its coarser levels when shapes with levels were added.
    [[nodiscard]] std::shared_ptr<const platform::Mesh> share(std::string name) const;

    /// A placement: scale, then rotation (Euler degrees), then offset.
    [[nodiscard]] static platform::Mat4 place(const platform::Vec3& offset,
                                              const platform::Vec3& eulerDegrees = platform::Vec3(0.0f),
                                              const platform::Vec3& scale = platform::Vec3(1.0f));

    // --- shapes the built-in set lacks ---------------------------------------------------
    /// An upright cone: base of `radius` on y = 0, tip at y = height.
    [[nodiscard]] static platform::Mesh cone(float radius = 0.5f, float height = 1.0f, int segments = 20);
    /// A ring in the XZ plane around the origin: `major` to the tube's centre, tube radius `minor`.
    [[nodiscard]] static platform::Mesh torus(float major = 0.5f, float minor = 0.1f, int segments = 32,
                                              int sides = 12);

private:
    struct Geometry {
        std::vector<platform::Vec3> positions;
        std::vector<platform::Vec3> normals;
        std::vector<platform::Vec2> uvs;
        std::vector<platform::Color> colors;
        std::vector<std::uint32_t> triangles;
        std::vector<HiddenFaces::Part> parts; // one per shape appended

        void append(const platform::Mesh& shape, const platform::Mat4& placement, const Paint& paint,
                    const Mapping& mapping);
        [[nodiscard]] platform::Mesh build(std::string name) const;
    };
    enum Level { kFull, kCoarse, kCoarsest, kLevels };

    std::array<Geometry, kLevels> levels_;
    bool coarsened_ = false; // a shape with levels was added
};
