#pragma once
// The triangles of a merged mesh that nobody can see: those lying wholly inside another of its
// parts that is closed and convex (a snout ball half sunk in a head ball, the hidden half of a
// leg in a hip). The outside surface always comes first along any line of sight, so leaving
// them out changes no pixel, while a software renderer pays for every triangle it is given.

#include "platform/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class HiddenFaces {
public:
    /// One shape merged into the mesh: its vertices and its triangles' indices, as ranges.
    struct Part {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `triangles` without those wholly inside another part that is closed and convex.
    [[nodiscard]] static std::vector<std::uint32_t> visible(const std::vector<platform::Vec3>& positions,
                                                            const std::vector<std::uint32_t>& triangles,
                                                            const std::vector<Part>& parts);

private:
    struct Box {
        platform::Vec3 low;
        platform::Vec3 high;
    };
    [[nodiscard]] static Box boxOf(const std::vector<platform::Vec3>& positions, const Part& part);
    // A closed convex part: its box and the planes of its faces (normals pointing out).
    struct Hull {
        platform::Vec3 low{0.0f};
        platform::Vec3 high{0.0f};
        std::vector<platform::Vec4> planes;
        float margin = 0.0f;
        [[nodiscard]] bool holds(const platform::Vec3& p) const;
    };
    // The part's hull when its faces close around it and bend outwards at every edge; else none.
    [[nodiscard]] static bool hullOf(const std::vector<platform::Vec3>& positions,
                                     const std::vector<std::uint32_t>& triangles, const Part& part,
                                     Hull& hull);
};
