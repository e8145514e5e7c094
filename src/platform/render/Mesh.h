#pragma once
// Triangle geometry as flat arrays that a renderer uploads as they are: positions, normals,
// optional uvs and colours, and 32-bit triangle indices. Front faces wind clockwise as seen
// from the side they face (left-handed axes), so a face's normal is cross(b - a, c - a).
// Every edit changes version(); versions are never reused, across all meshes, so a renderer
// can key its uploads by (address, version) and re-upload when the pair changes.

#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Mesh {
public:
    /// An axis-aligned box around the vertices.
    struct Bounds {
        Vec3 min{0.0f};
        Vec3 max{0.0f};
        [[nodiscard]] Vec3 center() const { return (min + max) * 0.5f; }
        [[nodiscard]] Vec3 size() const { return max - min; }
    };

    /// An empty mesh.
    explicit Mesh(std::string name = "Mesh");
    /// A copy with a fresh version.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    /// Moves the geometry; both meshes get a fresh version (the source is left empty).
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh() = default;

    std::string name;

    // --- geometry ---------------------------------------------------------------------
    [[nodiscard]] const std::vector<Vec3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Vec3>& normals() const { return normals_; }
    /// Empty, or one per vertex.
    [[nodiscard]] const std::vector<Vec2>& uvs() const { return uvs_; }
    /// Empty, or one per vertex; they multiply the material colour.
    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    /// Three indices per triangle, each below the vertex count.
    [[nodiscard]] const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    [[nodiscard]] std::size_t vertexCount() const { return vertices_.size(); }
    [[nodiscard]] std::size_t triangleCount() const { return triangles_.size() / 3; }
    /// The box around the vertices (zero-sized at the origin for an empty mesh).
    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    /// Changes with every edit.
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // --- editing ----------------------------------------------------------------------
    /// Replaces the positions. Normals, uvs and colours of another count are dropped; triangles
    /// that reach past the new vertices are dropped with one stderr line.
    void setVertices(std::vector<Vec3> vertices);
    /// Replaces the triangles; false (with one stderr line, the old triangles kept) when the
    /// count is not a multiple of 3 or an index is out of range.
    bool setTriangles(std::vector<std::uint32_t> triangles);
    /// Per-vertex normals; false (nothing changed, one stderr line) when the count differs.
    bool setNormals(std::vector<Vec3> normals);
    /// Per-vertex uvs, or empty to remove them; false when the count differs.
    bool setUVs(std::vector<Vec2> uvs);
    /// Per-vertex colours, or empty to remove them; false when the count differs.
    bool setColors(std::vector<Color> colors);
    /// Normals from the triangles: each vertex gets the area-weighted mean of the faces that use
    /// it; a vertex that no triangle uses gets (0, 1, 0).
    void recalculateNormals();
    /// Removes every vertex, triangle and attribute.
    void clear();

    // --- level of detail --------------------------------------------------------------
    /// A coarser stand-in, drawn while the whole mesh spans fewer than `belowPixels` on screen.
    struct Coarser {
        float belowPixels = 0.0f;
        std::shared_ptr<const Mesh> mesh;
    };
    /// The coarser stand-ins, finest first; an edit of the geometry drops them (they show the old shape).
    [[nodiscard]] const std::vector<Coarser>& coarser() const { return coarser_; }
    /// Sets the stand-ins, finest first (each below a smaller size than the one before).
    void setCoarser(std::vector<Coarser> levels) { coarser_ = std::move(levels); }

    // --- built-in shapes (shared; copy one to edit it) ---------------------------------
    /// A unit cube centred on the origin.
    [[nodiscard]] static std::shared_ptr<const Mesh> cube();
    /// A sphere of diameter 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> sphere();
    /// A cylinder of diameter 1 from y = −1 to y = 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> cylinder();
    /// A capsule of diameter 1 from y = −1 to y = 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> capsule();
    /// A 10 × 10 plane on XZ facing +y.
    [[nodiscard]] static std::shared_ptr<const Mesh> plane();
    /// A 1 × 1 square on XY facing −z (towards a camera that looks along +z).
    [[nodiscard]] static std::shared_ptr<const Mesh> quad();

private:
    void touch();
    void updateBounds();

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
    std::vector<Coarser> coarser_;
};

} // namespace platform
