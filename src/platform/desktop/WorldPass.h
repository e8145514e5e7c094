#pragma once
// The 3D part of a frame, camera by camera in drawing order: the clear (sky, colour or depth),
// opaque meshes, see-through meshes far to near, sprites by sorting order, then particles.

#include "platform/desktop/KeptFrame.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/MeshLod.h"
#include "platform/desktop/ScreenReach.h"
#include "platform/desktop/StillLayer.h"
#include "platform/desktop/StillnessTracker.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

#include <cstddef>
#include <memory>
#include <optional>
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
        /// Meshes shown from the still layer (counted in `meshes` too), and whether it was drawn anew.
        int stillMeshes = 0;
        bool stillRedrawn = false;
        /// The pixels of the still layer drawn anew (all of them unless only meshes came or went).
        long stillRedrawnPixels = 0;
        /// Pixels whose depth came from the still layer.
        long stillDepthPixels = 0;
        int sprites = 0;
        int particles = 0;
    };

    explicit WorldPass(GlResources& gl);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    /// Readies a frame of width × height pixels for the bound framebuffer: gathers the first
    /// camera's meshes and decides what it starts from. Says what changed since the last frame.
    [[nodiscard]] KeptFrame::World prepare(int width, int height);
    /// Draws every enabled camera's view, as prepared, within `area` of the frame (the rest of the
    /// framebuffer is left as it is).
    void draw(int width, int height, const ScreenReach::Area& area);
    /// A frame in which nothing of the world shows (its stats are empty).
    void skip() { stats_ = Stats{}; }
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
        const void* source;  // the renderer
        bool still;          // looked the same for a while (opaque only)
        Mesh::Bounds bounds; // of the mesh drawn, in its own space
    };

    // `upsideDown`: for the still layer of the window (StillLayer).
    void clear(const Camera& camera, int width, int height, bool upsideDown = false);
    // `tracked`: notes the opaque meshes' looks, to tell which stand still.
    void gatherMeshes(const Camera& camera, const Mat4& viewProjection, bool tracked);
    // What the first camera's view starts from: the still layer (drawn anew, or kept) or a clear.
    struct Plan {
        bool fromLayer = false;
        bool redraw = false;
        StillLayer::Setting setting;
        std::vector<StillLayer::Entry> still;        // the layer's meshes when it is drawn anew
        std::size_t baked = 0;                       // the opaque items the layer holds, first in order
        ScreenReach::Area moving;                    // where the items after them reach
        std::optional<ScreenReach::Area> redrawArea; // where the layer is drawn anew (none: whole)
    };
    // Decides the plan for the first camera and orders and uploads its items accordingly.
    void planStart(const Camera& camera, const Mat4& viewProjection, int width, int height);
    // Fills the frame from the still layer as planned (drawing it anew when needed), or clears it;
    // the opaque items the layer holds go first. Returns their count.
    // `depthReused`: a later camera draws on this one's depth.
    std::size_t startFrame(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting,
                           int width, int height, bool depthReused);
    // Where the items from `first` on, the world's sprites (those drawn over it too) and the
    // particles can reach on screen.
    [[nodiscard]] ScreenReach::Area reachAfter(std::size_t first, const Mat4& viewProjection, int width,
                                               int height) const;
    // Puts the opaque items in `baked` first (in their order), then the other opaque, then the see-through.
    void order(const std::vector<const void*>& baked);
    void setOpaqueState();
    // Limits drawing to the frame's area (the scissor), or lets it reach the whole frame.
    void clip() const;
    void uploadInstances();
    void useMeshProgram(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting);
    // Draws items [first, last) of the uploaded instances, one call per run of alike items.
    void drawMeshes(std::size_t first, std::size_t last);
    // The sprites drawn in the world (depth tested), or those drawn over it.
    void drawSprites(const Camera& camera, const Mat4& viewProjection, bool overlay);
    void drawParticles(const Camera& camera, const Mat4& viewProjection);
    [[nodiscard]] static Lighting gatherLights();
    [[nodiscard]] static StillnessTracker::Look lookOf(const Item& item);
    // What the still layer's pixels depend on besides its meshes (`sky`: the sky drawn, if any).
    [[nodiscard]] static StillLayer::Setting settingOf(const Camera& camera, const Material* sky,
                                                       const Mat4& viewProjection, const Lighting& lighting,
                                                       int width, int height, bool withMeshes);

    GlResources& gl_;
    MeshLod lod_;
    StillnessTracker stillness_;
    StillLayer layer_;
    std::vector<Camera*> cameras_; // this frame's, in drawing order
    bool layered_ = false;         // the first camera can start from the still layer
    std::unique_ptr<Lighting> lighting_;
    Plan plan_;
    ScreenReach::Area area_; // what this frame draws
    int width_ = 0;
    int height_ = 0;
    unsigned target_ = 0;     // the framebuffer the frame goes into
    bool upsideDown_ = false; // drawing the still layer upside down: front faces turn over
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<Item> items_; // opaque, then see-through, in drawing order
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    Stats stats_;
};

} // namespace platform
