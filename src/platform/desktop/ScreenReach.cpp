#include "platform/desktop/ScreenReach.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

ScreenReach::ScreenReach(const Mat4& viewProjection, int width, int height)
    : viewProjection_(viewProjection), width_(width), height_(height) {}

void ScreenReach::addSphere(const Vec3& centre, float radius) {
    // The box around the ball: the ball lies within it on screen as well.
    addBox(Mat4(1.0f), centre - Vec3(radius), centre + Vec3(radius));
}

void ScreenReach::addBox(const Mat4& model, const Vec3& min, const Vec3& max) {
    if (whole_) return;
    // Only the part of the box beyond the near plane is drawn: its picture is that of its corners
    // there and of the points where its edges cross the plane. A road that runs under the camera
    // then reaches no higher on screen than its far end.
    const Mat4 toClip = viewProjection_ * model;
    std::array<Vec4, 8> corner;
    std::array<float, 8> beyond; // distance past the near plane, in clip units
    for (int i = 0; i < 8; ++i) {
        corner[i] = toClip * Vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1.0f);
        beyond[i] = corner[i].z + corner[i].w;
        if (!std::isfinite(beyond[i])) return addWhole();
        if (beyond[i] >= 0.0f) addClip(corner[i]);
    }
    for (int a = 0; a < 8; ++a) {
        for (int axis : {1, 2, 4}) {
            const int b = a | axis;
            if (b == a || (beyond[a] >= 0.0f) == (beyond[b] >= 0.0f)) continue;
            const float t = beyond[a] / (beyond[a] - beyond[b]);
            addClip(corner[a] + (corner[b] - corner[a]) * t);
        }
    }
}

void ScreenReach::addPoint(const Vec3& point) {
    if (!whole_) addClip(viewProjection_ * Vec4(point, 1.0f));
}

void ScreenReach::addClip(const Vec4& clip) {
    if (whole_) return;
    // At or behind the eye a point's picture wraps around: it may cover any part of the frame.
    if (!(clip.w > 1e-5f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) {
        whole_ = true;
        return;
    }
    const Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    const Vec2 pixel((ndc.x * 0.5f + 0.5f) * static_cast<float>(width_),
                     (ndc.y * 0.5f + 0.5f) * static_cast<float>(height_));
    min_ = any_ ? glm::min(min_, pixel) : pixel;
    max_ = any_ ? glm::max(max_, pixel) : pixel;
    any_ = true;
}

ScreenReach::Area ScreenReach::area() const {
    if (whole_) return {0, 0, width_, height_};
    if (!any_) return {};
    // A pixel more on each side: a triangle edge through a pixel's centre shades it.
    auto clampX = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(width_))); };
    auto clampY = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(height_))); };
    return {clampX(std::floor(min_.x) - 1.0f), clampY(std::floor(min_.y) - 1.0f),
            clampX(std::ceil(max_.x) + 1.0f), clampY(std::ceil(max_.y) + 1.0f)};
}

} // namespace platform
