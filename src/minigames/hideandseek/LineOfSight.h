#pragma once
// A view cone: every 0.2 s it finds which objects of its target layers it can see (within its
// radius and angle, not behind an obstacle), and every frame, after all per-frame steps, it
// rebuilds a flat fan mesh of the part of the cone the obstacles leave open, with the cut
// edges found by bisection.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
class Mesh;
class MeshFilter;
} // namespace platform

/// One ray of the cone.
struct ViewCastInfo {
    /// The ray met an obstacle.
    bool hit = false;
    /// Where it met it, or the end of the ray at full radius.
    platform::Vec3 point{0.0f};
    /// Length of the ray up to `point`.
    float dst = 0.0f;
    /// World heading of the ray in degrees.
    float angle = 0.0f;
};

/// The two sides of an edge; the zero vector stands for a side without a point.
struct EdgeInfo {
    platform::Vec3 pointA{0.0f};
    platform::Vec3 pointB{0.0f};
};

class LineOfSight : public platform::Component {
public:
    /// How often the targets are searched, in seconds.
    static constexpr float kSearchDelay = 0.2f;

    float viewRadius = 10.0f;
    /// Full opening angle in degrees, centred on the heading.
    float viewAngle = 90.0f;
    int targetMask = 0;
    int obstacleMask = 0;
    /// What the last search found; readers never change it.
    std::vector<platform::Ref<platform::GameObject>> visibleTargets;
    /// Rays per degree of the mesh.
    float meshResolution = 1.0f;
    int edgeResolveIterations = 4;
    /// A jump in ray length larger than this between neighbouring rays marks an edge.
    float edgeDstThreshold = 0.5f;
    /// Where the view mesh is shown; may be absent.
    platform::MeshFilter* viewMeshFilter = nullptr;

    LineOfSight() = default;
    /// Copies the settings; the copy makes its own mesh and finds its own targets.
    LineOfSight(const LineOfSight& other);

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// The direction of a heading; a local one has the object's yaw added first.
    [[nodiscard]] platform::Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    /// One obstacle ray of full radius along a world heading.
    [[nodiscard]] ViewCastInfo ViewCast(float globalAngle) const;
    /// Bisects between two rays, always comparing with the first.
    [[nodiscard]] EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;
    /// Refreshes visibleTargets.
    void FindVisibleTargets();
    /// Rebuilds the view mesh.
    void DrawFieldOfView();
    /// The target search, forever, every `delay` seconds.
    platform::Routine FindTargetsWithDelay(float delay);

    /// The view mesh; nullptr before the first frame.
    [[nodiscard]] const platform::Mesh* mesh() const { return viewMesh_.get(); }
    /// True when the last search found `object`.
    [[nodiscard]] bool sees(const platform::GameObject& object) const;

private:
    /// The object's world rotation about y, in degrees.
    [[nodiscard]] float yaw() const;

    std::shared_ptr<platform::Mesh> viewMesh_;
    bool started_ = false;
};
