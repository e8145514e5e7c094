#pragma once
// The part of the frame, in whole pixels, that a set of things drawn with the depth test can
// cover: the still layer copies its depth only there, since elsewhere nothing reads it. Each
// thing adds its bounds in the world; a point behind the camera covers it all, a box only as
// much as its part beyond the near plane.

#include "platform/math/Math.h"

#include <algorithm>

namespace platform {

class ScreenReach {
public:
    /// Pixels from (x0, y0) up to, not including, (x1, y1); rows bottom first, as GL counts.
    struct Area {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
        [[nodiscard]] long pixels() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
        /// The smallest area that holds both.
        [[nodiscard]] Area joined(const Area& other) const {
            if (other.empty()) return *this;
            if (empty()) return other;
            return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                    std::max(y1, other.y1)};
        }
        /// The part that lies in both.
        [[nodiscard]] Area overlap(const Area& other) const {
            return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                    std::min(y1, other.y1)};
        }
        bool operator==(const Area&) const = default;
    };

    ScreenReach(const Mat4& viewProjection, int width, int height);

    /// A ball of `radius` around `centre`.
    void addSphere(const Vec3& centre, float radius);
    /// A box from `min` to `max` in a model's own space, placed in the world by `model`.
    void addBox(const Mat4& model, const Vec3& min, const Vec3& max);
    /// A point of the world.
    void addPoint(const Vec3& point);
    /// Everything.
    void addWhole() { whole_ = true; }

    /// What was added, grown by a pixel on each side and kept on the frame.
    [[nodiscard]] Area area() const;

private:
    // A point in clip space.
    void addClip(const Vec4& clip);

    Mat4 viewProjection_;
    int width_;
    int height_;
    bool whole_ = false;
    bool any_ = false;
    Vec2 min_{0.0f};
    Vec2 max_{0.0f};
};

} // namespace platform
