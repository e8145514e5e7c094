/*
 * Builds a world pose by recursing to the root and combining local values on the way back down;
 * chainVersion walks the same parents for the highest version.
 */
#include "platform/physics/WorldPose.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {

Mat4 localMatrix(const Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.0f), t.localScale());
}

} // namespace

WorldPose WorldPose::of(const Transform& t) {
    // The same operations in the same order as the Transform getters, so the numbers agree.
    const Transform* parent = t.parent();
    if (!parent) return {localMatrix(t), t.localRotation(), t.localScale()};
    WorldPose pose = of(*parent);
    pose.matrix = pose.matrix * localMatrix(t);
    // Normalising at each level stops rounding errors from building up in deep hierarchies.
    pose.rotation = glm::normalize(pose.rotation * t.localRotation());
    // Scales multiply axis by axis and ignore rotation, so any shear from a turned child shows
    // only in matrix.
    pose.scale = pose.scale * t.localScale();
    return pose;
}

std::uint64_t WorldPose::chainVersion(const Transform& t) {
    std::uint64_t version = 0;
    for (const Transform* x = &t; x; x = x->parent())
        version = std::max(version, x->version());
    return version;
}

} // namespace platform
