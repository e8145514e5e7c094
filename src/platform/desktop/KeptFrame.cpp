/*
 * Works out the smallest rectangle it can show to cover every change since the last recorded
 * frame. change() flattens the overlay into triangles, compares them with the stored ones, joins
 * the differences with the world's moving area, and stores this frame's state for the next call.
 * limitTo() then turns such an area into a scissor rectangle.
 */
#include "platform/desktop/KeptFrame.h"

#include <algorithm>

namespace platform {

bool KeptFrame::Triangle::same(const Triangle& other) const {
    // Exactly: the same widget gives the same numbers each frame.
    auto alike = [](const BatchVertex& a, const BatchVertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    return texture == other.texture && alike(corners[0], other.corners[0]) &&
           alike(corners[1], other.corners[1]) && alike(corners[2], other.corners[2]);
}

std::vector<KeptFrame::Triangle> KeptFrame::trianglesOf(const Overlay& overlay) {
    std::vector<Triangle> triangles;
    triangles.reserve(overlay.vertices.size() / 3);
    for (const SpriteBatch::Range& range : overlay.ranges) {
        const auto first = static_cast<std::size_t>(range.first);
        // The range is cut to the vertices that exist, and the loop skips an incomplete last
        // triangle: a count of 7 yields two.
        const std::size_t end =
            std::min(overlay.vertices.size(), first + static_cast<std::size_t>(range.count));
        for (std::size_t i = first; i + 2 < end; i += 3)
            triangles.push_back(
                {range.texture, {overlay.vertices[i], overlay.vertices[i + 1], overlay.vertices[i + 2]}});
    }
    return triangles;
}

void KeptFrame::limitTo(const Area& area, int width, int height) {
    if (area.x0 <= 0 && area.y0 <= 0 && area.x1 >= width && area.y1 >= height) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
}

KeptFrame::Area KeptFrame::change(int width, int height, const World& world, const Overlay& overlay) {
    std::vector<Triangle> now = trianglesOf(overlay);
    const Area whole{0, 0, width, height};
    Area area = whole;
    if (kept_ && !world.whole && width == width_ && height == height_) {
        ScreenReach reach(overlay.viewProjection, width, height);
        auto add = [&](const Triangle& t) {
            for (const BatchVertex& corner : t.corners)
                reach.addPoint(corner.position);
        };
        // Compared in drawing order: a triangle put in or taken out marks every one after it,
        // which is more than needed but never less.
        const std::size_t common = std::min(now.size(), overlay_.size());
        for (std::size_t i = 0; i < common; ++i) {
            // Equal corners and an equal texture name are not enough, as the pixels behind the
            // name may be new.
            const bool repainted =
                std::find(overlay.fresh.begin(), overlay.fresh.end(), now[i].texture) != overlay.fresh.end();
            if (repainted || !now[i].same(overlay_[i])) {
                // Both places count: the new one to show the triangle, the old one to uncover what
                // lay beneath it.
                add(now[i]);
                add(overlay_[i]);
            }
        }
        for (std::size_t i = common; i < now.size(); ++i)
            add(now[i]);
        // Triangles that are gone still need their old place redrawn.
        for (std::size_t i = common; i < overlay_.size(); ++i)
            add(overlay_[i]);
        // The previous moving area is joined in so that things which moved away leave no trail.
        area = world.moving.joined(moving_).joined(reach.area());
    }
    // Recorded after whole frames too, which is how comparison resumes after forget().
    kept_ = true;
    width_ = width;
    height_ = height;
    moving_ = world.moving;
    overlay_ = std::move(now);
    return area;
}

} // namespace platform
