#pragma once
// GL copies of the game's meshes, keyed by address and version: a mesh whose version changed
// (a mutable mesh was edited) is uploaded again; one not drawn for a while is let go.

#include "platform/desktop/GlApi.h"

#include <cstdint>
#include <unordered_map>

namespace platform {

class Mesh;

class MeshCache {
public:
    /// Vertex attribute locations shared with the mesh shader: four per vertex, then the
    /// per-instance ones (model matrix columns, normal matrix columns, colour).
    enum Attribute : GLuint {
        kPosition = 0,
        kNormal = 1,
        kUv = 2,
        kColor = 3,
        kInstanceModel = 4,  // 4 columns: 4..7
        kInstanceNormal = 8, // 3 columns: 8..10
        kInstanceColor = 11,
    };

    /// What each drawn copy of a mesh brings: where it is, how its normals turn, its colour.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };

    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The GL copy of `mesh`, uploaded when new or edited since; nullptr for a mesh without triangles.
    [[nodiscard]] const GpuMesh* get(const Mesh& mesh);
    /// Points the mesh's instance attributes at `firstInstance` in `instanceBuffer` (bound by this call).
    static void bindInstances(const GpuMesh& mesh, GLuint instanceBuffer, std::size_t firstInstance);
    /// Once a frame: lets go of meshes that were not drawn for a few seconds.
    void endFrame();
    /// Number of meshes held.
    [[nodiscard]] std::size_t size() const { return meshes_.size(); }
    /// Uploads done so far (first sight and edits), for tests and statistics.
    [[nodiscard]] std::uint64_t uploadCount() const { return uploads_; }

private:
    static void upload(const Mesh& mesh, GpuMesh& gpu);
    static void release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

} // namespace platform
