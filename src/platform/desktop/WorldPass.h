#pragma once
// The 3D part of a frame, camera by camera in drawing order: the clear (sky, colour or depth),
// opaque meshes, see-through meshes far to near, sprites by sorting order, then particles.

#include "platform/math/Math.h"

#include <vector>

namespace platform {

class Camera;
class Light;
class MeshRenderer;
struct GlResources;

class WorldPass {
public:
    /// What the last draw did (statistics and tests).
    struct Stats {
        int cameras = 0;
        int meshes = 0;
        int culled = 0;
        int sprites = 0;
        int particles = 0;
    };

    explicit WorldPass(GlResources& gl) : gl_(gl) {}

    /// Draws every enabled camera's view into the bound framebuffer of width × height pixels.
    void draw(int width, int height);
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    struct Lighting;
    struct Item {
        MeshRenderer* renderer;
        Mat4 model;
        float distance;
    };

    void clear(const Camera& camera, int width, int height);
    void gatherMeshes(const Camera& camera, const Mat4& viewProjection);
    void drawMeshes(const Camera& camera, const Mat4& viewProjection, const Lighting& lighting,
                    const std::vector<Item>& items);
    void drawSprites(const Camera& camera, const Mat4& viewProjection);
    void drawParticles(const Camera& camera, const Mat4& viewProjection);
    [[nodiscard]] static Lighting gatherLights();

    GlResources& gl_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    Stats stats_;
};

} // namespace platform
