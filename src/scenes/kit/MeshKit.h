#pragma once
// Builds one mesh out of several placed shapes, each painted with vertex colours, so that a
// model piece (a head with its ears and snout, an arm with its paw) is one renderer whose
// material can tint the whole of it. Also the few shapes the built-in set lacks.

#include "platform/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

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

    /// Adds `shape` moved by `placement`, in one colour.
    MeshKit& add(const platform::Mesh& shape, const platform::Mat4& placement, const platform::Color& color);
    /// Adds `shape` moved by `placement`, painted vertex by vertex.
    MeshKit& add(const platform::Mesh& shape, const platform::Mat4& placement, const Paint& paint);
    /// Adds `shape` with texture coordinates from `mapping` (white vertices).
    MeshKit& addMapped(const platform::Mesh& shape, const platform::Mat4& placement, const Mapping& mapping);

    /// The merged mesh.
    [[nodiscard]] platform::Mesh build(std::string name) const;
    /// The merged mesh, shared.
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
    MeshKit& append(const platform::Mesh& shape, const platform::Mat4& placement, const Paint& paint,
                    const Mapping& mapping);

    std::vector<platform::Vec3> positions_;
    std::vector<platform::Vec3> normals_;
    std::vector<platform::Vec2> uvs_;
    std::vector<platform::Color> colors_;
    std::vector<std::uint32_t> triangles_;
};
