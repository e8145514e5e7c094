#pragma once
// The 3D part of a frame, camera by camera in drawing order: the clear (sky, colour or depth),
// opaque meshes, see-through meshes far to near, sprites by sorting order, then particles.

#include "platform/desktop/MeshCache.h"
#include "platform/desktop/MeshLod.h"
#include "platform/math/Math.h"

#include <cstddef>
#include <vector>

namespace platform {

class Camera;
class Light;
struct GlResources;
struct Material;

class WorldPass {
public:
    /// What the last draw did (statistics and tests).
    struct Stats {
        int cameras = 0;
        int meshes = 0;
        /// Draw calls the meshes took (alike meshes share one).
        int meshCalls = 0;
        /// Triangles of the meshes drawn.
        long triangles = 0;
        int culled = 0;
        int sprites = 0;
        int particles = 0;
    };

    explicit WorldPass(GlResources& gl);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    /// Draws every enabled camera's view into the bound framebuffer of width × height pixels.
    void draw(int width, int height);
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    struct Lighting;
    // One mesh to draw; items that share mesh, picture and shading draw as one instanced call.
    struct Item {
        const MeshCache::GpuMesh* mesh;
        const Material* material;
        Mat4 model;
        float distance;
        bool mirrored;
    };

    void clear(const Camera& camera, int width, int height);
    void gatherMeshes(const Camera& camera, const Mat4& viewProjection);
    void uploadInstances();
    void useMeshProgram(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting);
    // Draws items [first, last) of the uploaded instances, one call per run of alike items.
    void drawMeshes(std::size_t first, std::size_t last);
    // The sprites drawn in the world (depth tested), or those drawn over it.
    void drawSprites(const Camera& camera, const Mat4& viewProjection, bool overlay);
    void drawParticles(const Camera& camera, const Mat4& viewProjection);
    [[nodiscard]] static Lighting gatherLights();

    GlResources& gl_;
    MeshLod lod_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<Item> items_; // opaque, then see-through, in drawing order
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    Stats stats_;
};

} // namespace platform
