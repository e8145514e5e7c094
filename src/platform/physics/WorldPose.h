#pragma once
// A transform's world matrix, rotation and lossy scale, found in one walk up its parents
// (the Transform getters each walk the chain again).

#include "platform/math/Math.h"

#include <cstdint>

namespace platform {

class Transform;

struct WorldPose {
    Mat4 matrix{1.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};

    [[nodiscard]] Vec3 position() const { return Vec3(matrix[3]); }
    [[nodiscard]] Vec3 transformPoint(const Vec3& local) const { return Vec3(matrix * Vec4(local, 1.0f)); }

    /// The pose of a transform as it stands now.
    [[nodiscard]] static WorldPose of(const Transform& t);
    /// The latest Transform::version() on the transform or any ancestor.
    [[nodiscard]] static std::uint64_t chainVersion(const Transform& t);
};

} // namespace platform
