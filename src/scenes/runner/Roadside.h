#pragma once
// The bushes and trees beside the runner's track. Each is a renderer of its own that shares one
// mesh with coarser stand-ins: most of a segment lies behind the camera or past the far plane,
// where its own renderer is culled, and the ones in sight are a few dozen pixels across, where
// the coarser facets do. Merged into the segment's one mesh they cost every triangle, every frame.

#include "platform/math/Math.h"

#include <memory>

namespace platform {
class GameObject;
struct Material;
class Mesh;
class Scene;
} // namespace platform

class Roadside {
public:
    Roadside();

    /// A round bush standing on the ground at `at` (its centre `at` + up).
    void bush(platform::Scene& scene, platform::GameObject& segment, const platform::Vec3& at) const;
    /// A fir: a trunk and a cone on top, standing on the ground at `at`.
    void tree(platform::Scene& scene, platform::GameObject& segment, const platform::Vec3& at) const;

private:
    void place(platform::Scene& scene, platform::GameObject& segment, const char* name,
               const std::shared_ptr<const platform::Mesh>& mesh, const platform::Vec3& at) const;

    std::shared_ptr<const platform::Mesh> bush_;
    std::shared_ptr<const platform::Mesh> tree_;
    std::shared_ptr<platform::Material> material_;
};
