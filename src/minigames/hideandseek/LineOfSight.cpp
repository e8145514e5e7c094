/*
 * A timed routine keeps the list of visible objects fresh, while each late update casts a fan of
 * rays and rebuilds the mesh from their end points. Start creates the mesh and launches the
 * search, so until then there is nothing to draw and OnEnable returns early. The two results do
 * not feed each other: the search judges a target by one ray to its position, the mesh by rays at
 * set headings. Code that reads the list sees the last search, which can be one delay old.
 */
#include "minigames/hideandseek/LineOfSight.h"

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Physics;
using platform::Vec3;

namespace {

// The angle in degrees between two directions. Worked out in double and rounded once, so a
// target placed exactly on the cone's border reads exactly the border's angle.
float angleBetween(const Vec3& a, const Vec3& b) {
    const glm::dvec3 da(a);
    const glm::dvec3 db(b);
    // Both atan2 arguments scale with the vectors' lengths, so neither vector has to be
    // normalised, and the result lies in 0 to 180. For (0,0,1) and (1,0,1) both are 1, which gives
    // 45 degrees.
    const double degrees =
        std::atan2(glm::length(glm::cross(da, db)), glm::dot(da, db)) * 180.0 / std::numbers::pi;
    return static_cast<float>(degrees);
}

// Unity-style "is zero": a point this close to the origin counts as absent.
bool isZero(const Vec3& p) { return glm::dot(p, p) < 1e-10f; }

} // namespace

// The mesh, the started flag and the found targets keep their defaults, so a copy stays idle until
// its own Start and never draws into the source's mesh.
LineOfSight::LineOfSight(const LineOfSight& other)
    : Component(other), viewRadius(other.viewRadius), viewAngle(other.viewAngle),
      targetMask(other.targetMask), obstacleMask(other.obstacleMask), meshResolution(other.meshResolution),
      edgeResolveIterations(other.edgeResolveIterations), edgeDstThreshold(other.edgeDstThreshold),
      viewMeshFilter(other.viewMeshFilter) {}

void LineOfSight::Start() {
    viewMesh_ = std::make_shared<platform::Mesh>("View Mesh");
    if (viewMeshFilter) viewMeshFilter->mesh = viewMesh_;
    started_ = true;
    startRoutine(FindTargetsWithDelay(kSearchDelay));
}

void LineOfSight::OnEnable() {
    // Routines end when the object is deactivated; the search goes on once it is back, and
    // only once however often the component itself was switched off and on.
    if (!started_) return;
    stopAllRoutines();
    startRoutine(FindTargetsWithDelay(kSearchDelay));
}

void LineOfSight::LateUpdate() { DrawFieldOfView(); }

float LineOfSight::yaw() const { return transform().eulerAngles().y; }

// Heading 0 points along +z and 90 along +x. With a yaw of 30, a local angle of 60 becomes 90 and
// gives (1, 0, 0), up to rounding.
Vec3 LineOfSight::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += yaw();
    const float a = angleInDegrees * std::numbers::pi_v<float> / 180.0f;
    return Vec3(std::sin(a), 0.0f, std::cos(a));
}

ViewCastInfo LineOfSight::ViewCast(float globalAngle) const {
    const Vec3 dir = DirFromAngle(globalAngle, true);
    const Vec3 origin = transform().position();
    if (auto hit = Physics::raycast(platform::Ray(origin, dir), viewRadius, obstacleMask))
        return ViewCastInfo{true, hit->point, hit->distance, globalAngle};
    // A miss reports the full radius as its length, so two neighbouring misses never differ in
    // length.
    return ViewCastInfo{false, origin + dir * viewRadius, viewRadius, globalAngle};
}

EdgeInfo LineOfSight::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    Vec3 minPoint(0.0f);
    Vec3 maxPoint(0.0f);
    // Each pass halves the interval. Rays 1 degree apart end up 1/16 degree apart after the
    // default 4 passes.
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const ViewCastInfo cast = ViewCast(angle);
        const bool exceeded = std::abs(minViewCast.dst - cast.dst) > edgeDstThreshold;
        // A midpoint that behaves like the first ray moves the lower bound up; otherwise the upper
        // bound comes down. A bound that never moves leaves its point at zero, which
        // DrawFieldOfView skips.
        if (cast.hit == minViewCast.hit && !exceeded) {
            minAngle = angle;
            minPoint = cast.point;
        } else {
            maxAngle = angle;
            maxPoint = cast.point;
        }
    }
    return EdgeInfo{minPoint, maxPoint};
}

void LineOfSight::FindVisibleTargets() {
    visibleTargets.clear();
    const Vec3 origin = transform().position();
    const Vec3 forward = transform().forward();
    for (platform::Collider* collider : Physics::overlapSphere(origin, viewRadius, targetMask)) {
        platform::GameObject& target = collider->gameObject();
        const Vec3 toTarget = target.transform().position() - origin;
        const float distance = glm::length(toTarget);
        if (distance <= 0.0f) continue; // standing on the cone's apex: no direction to look in
        const Vec3 dir = toTarget / distance;
        // The comparison is strict: with a 90 degree cone, a target at exactly 45 degrees is not
        // seen. Written as a negation, it also rejects a NaN angle.
        if (!(angleBetween(forward, dir) < viewAngle / 2.0f)) continue;
        // The ray stops at the target's position, so an obstacle behind the target does not hide
        // it.
        if (Physics::raycast(platform::Ray(origin, dir), distance, obstacleMask)) continue;
        visibleTargets.emplace_back(&target);
    }
}

platform::Routine LineOfSight::FindTargetsWithDelay(float delay) {
    for (;;) {
        // Waiting comes first, so after a start or restart the old list stands for one delay.
        co_await platform::WaitForSeconds(delay);
        FindVisibleTargets();
    }
}

void LineOfSight::DrawFieldOfView() {
    if (!viewMesh_) return;
    // At least one step, so a cone set up too narrow still draws a sliver and never divides by 0.
    const int stepCount = std::max(1, static_cast<int>(platform::roundToEven(viewAngle * meshResolution)));
    const float stepAngleSize = viewAngle / static_cast<float>(stepCount);
    const float heading = yaw();

    std::vector<Vec3> viewPoints;
    viewPoints.reserve(static_cast<std::size_t>(stepCount) + 8);
    ViewCastInfo old;
    for (int i = 0; i <= stepCount; ++i) {
        // The loop includes both borders, hence one ray more than steps. For 90 degrees at 1 ray
        // per degree, 91 rays run from heading - 45 to heading + 45.
        const float angle = heading - viewAngle / 2.0f + stepAngleSize * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool exceeded = std::abs(old.dst - cast.dst) > edgeDstThreshold;
            // A length jump counts only between two hits; a change between hit and miss is an edge
            // whatever the lengths.
            if (old.hit != cast.hit || (old.hit && cast.hit && exceeded)) {
                const EdgeInfo edge = FindEdge(old, cast);
                // Edge points go in before the current ray's point, lower angle first, which keeps
                // the fan ordered by angle.
                if (!isZero(edge.pointA)) viewPoints.push_back(edge.pointA);
                if (!isZero(edge.pointB)) viewPoints.push_back(edge.pointB);
            }
        }
        viewPoints.push_back(cast.point);
        old = cast;
    }

    const std::size_t vertexCount = viewPoints.size() + 1;
    std::vector<Vec3> vertices(vertexCount);
    vertices[0] = Vec3(0.0f);
    // The rays work in world space but the mesh is in this object's local space, where the apex is
    // the origin.
    const platform::Mat4 toLocal = transform().worldToLocal();
    for (std::size_t k = 0; k < viewPoints.size(); ++k)
        vertices[k + 1] = Vec3(toLocal * platform::Vec4(viewPoints[k], 1.0f));
    std::vector<std::uint32_t> triangles;
    // There are at least two rays, so vertexCount is 3 or more and the unsigned subtraction cannot
    // wrap.
    triangles.reserve((vertexCount - 2) * 3);
    // Each triangle joins the apex to two neighbouring points: 5 vertices give (0,1,2), (0,2,3)
    // and (0,3,4).
    for (std::uint32_t k = 0; k + 2 < vertexCount; ++k) {
        triangles.push_back(0);
        triangles.push_back(k + 1);
        triangles.push_back(k + 2);
    }
    // Clearing first keeps old indices from pointing past a shorter new vertex list.
    viewMesh_->clear();
    viewMesh_->setVertices(std::move(vertices));
    viewMesh_->setTriangles(std::move(triangles));
    viewMesh_->recalculateNormals();
}

bool LineOfSight::sees(const platform::GameObject& object) const {
    for (const auto& target : visibleTargets)
        if (target.get() == &object) return true;
    return false;
}
