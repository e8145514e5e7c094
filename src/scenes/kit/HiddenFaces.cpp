/*
 * Filters a merged mesh's triangle list by testing triangles against the other parts that qualify
 * as solid. `visible` first tries to turn each part into a hull: vertices are merged into corners,
 * triangles become planes, and the edges are checked for a closed, outward-bending surface. It
 * then walks the parts again and drops a triangle when one other hull holds its three corners. The
 * tests lean towards keeping: a part that fails a check hides nothing, and a point close to a
 * hull's surface counts as outside.
 */
#include "scenes/kit/HiddenFaces.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Vec3;
using platform::Vec4;

namespace {

// One face of a part: its corners (vertices merged by position), where they are, its plane.
struct Face {
    // Corner numbers from `cornersOf`. They start at 0 in each part, so they can be compared
    // within one part only.
    std::array<int, 3> corner;
    std::array<Vec3, 3> at;
    // Unit normal in xyz and offset in w: dot(normal, p) + w is the distance of p from the face,
    // positive in front and negative behind.
    Vec4 plane;
};

// Corner numbers for the part's vertices: seams and poles repeat a position in several
// vertices, so corners are positions (to within `cell`), not indices.
std::vector<int> cornersOf(const std::vector<Vec3>& positions, const HiddenFaces::Part& part, float cell) {
    // Pairs of grid cell and vertex index. Sorting brings equal cells together, so one pass can
    // number them.
    std::vector<std::pair<std::array<long, 3>, std::uint32_t>> cells;
    cells.reserve(part.vertexCount);
    for (std::uint32_t i = part.firstVertex; i < part.firstVertex + part.vertexCount; ++i) {
        // With a cell of 0.01, x values of 0.996 and 1.004 both round to 100 and merge. Two close
        // points on either side of a rounding step stay apart; the edges there then find no
        // partner and the part is treated as not solid.
        const Vec3 p = glm::round(positions[i] / cell);
        cells.push_back({{static_cast<long>(p.x), static_cast<long>(p.y), static_cast<long>(p.z)}, i});
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> cornerAt(part.vertexCount);
    int corner = -1;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k == 0 || cells[k].first != cells[k - 1].first) ++corner;
        cornerAt[cells[k].second - part.firstVertex] = corner;
    }
    return cornerAt;
}

// The part's faces, slivers at the poles left out; false when a triangle reaches outside the
// part or has no direction.
bool facesOf(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& triangles,
             const HiddenFaces::Part& part, const std::vector<int>& cornerAt, std::vector<Face>& faces) {
    auto cornerOf = [&](std::uint32_t index) {
        const bool own = index >= part.firstVertex && index < part.firstVertex + part.vertexCount;
        return own ? cornerAt[index - part.firstVertex] : -1;
    };
    // The bound on i + 2 leaves out an incomplete triple at the end of the range.
    for (std::size_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
        const std::array<std::uint32_t, 3> t{triangles[i], triangles[i + 1], triangles[i + 2]};
        const std::array<int, 3> c{cornerOf(t[0]), cornerOf(t[1]), cornerOf(t[2])};
        if (c[0] < 0 || c[1] < 0 || c[2] < 0) return false;
        // Two corners have merged, so the triangle has shrunk to a line. Its two remaining edges
        // are the same edge, so its neighbours still meet without it.
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        const std::array<Vec3, 3> at{positions[t[0]], positions[t[1]], positions[t[2]]};
        const Vec3 normal = glm::cross(at[1] - at[0], at[2] - at[0]);
        const float length = glm::length(normal);
        // Written as a negation so that a NaN length is refused as well as zero.
        if (!(length > 0.0f)) return false;
        const Vec3 n = normal / length;
        // For a cube's top face at y 0.5 the normal is (0, 1, 0) and w is -0.5; a point at y 0.2
        // then gives -0.3, behind the face.
        faces.push_back({c, at, Vec4(n, -glm::dot(n, at[0]))});
    }
    return true;
}

// Whether each edge lies between exactly two faces and bends outwards there: each face's far
// corner lies behind the other face (to within `tolerance`).
bool closedAndConvex(const std::vector<Face>& faces, float tolerance) {
    std::vector<std::pair<std::pair<int, int>, std::size_t>> edges;
    edges.reserve(faces.size() * 3);
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = faces[f].corner[k];
            const int b = faces[f].corner[(k + 1) % 3];
            // The smaller corner goes first, so two faces that run along the edge in opposite
            // directions produce the same key.
            edges.push_back({{std::min(a, b), std::max(a, b)}, f});
        }
    std::sort(edges.begin(), edges.end());
    auto behind = [&](const Face& face, const Face& other, std::pair<int, int> edge) {
        for (std::size_t k = 0; k < 3; ++k) {
            const bool onEdge = other.corner[k] == edge.first || other.corner[k] == edge.second;
            // The tolerance lets flat neighbours pass, such as the two triangles of a cube's side,
            // whose far corners lie at distance 0.
            if (!onEdge && glm::dot(Vec3(face.plane), other.at[k]) + face.plane.w > tolerance) return false;
        }
        return true;
    };
    for (std::size_t e = 0; e < edges.size(); e += 2) {
        // After sorting, the entries of one edge stand side by side. A lone entry means a hole and
        // a third one means several sheets meet there; both reject the part. Stepping by two is
        // sound because each earlier edge had exactly two entries.
        const bool paired = e + 1 < edges.size() && edges[e + 1].first == edges[e].first &&
                            (e + 2 >= edges.size() || edges[e + 2].first != edges[e].first);
        if (!paired) return false;
        const Face& one = faces[edges[e].second];
        const Face& two = faces[edges[e + 1].second];
        if (!behind(one, two, edges[e].first) || !behind(two, one, edges[e].first)) return false;
    }
    return true;
}

} // namespace

// The box test is a cheap way out before the planes. A point must then lie behind every plane by
// more than the margin, so one on the surface is not held, and two identical parts in the same
// place do not erase each other.
bool HiddenFaces::Hull::holds(const Vec3& p) const {
    if (glm::any(glm::lessThan(p, low)) || glm::any(glm::greaterThan(p, high))) return false;
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return glm::dot(Vec3(plane), p) + plane.w < -margin; });
}

// The part must have at least one vertex, since the first one seeds the box; both callers check
// this.
HiddenFaces::Box HiddenFaces::boxOf(const std::vector<Vec3>& positions, const Part& part) {
    Box box{positions[part.firstVertex], positions[part.firstVertex]};
    for (std::uint32_t i = part.firstVertex; i < part.firstVertex + part.vertexCount; ++i) {
        box.low = glm::min(box.low, positions[i]);
        box.high = glm::max(box.high, positions[i]);
    }
    return box;
}

bool HiddenFaces::hullOf(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& triangles,
                         const Part& part, Hull& hull) {
    // Twelve indices are four triangles, the fewest that can close around a volume (a
    // tetrahedron).
    if (part.vertexCount == 0 || part.indexCount < 12) return false;
    const Box box = boxOf(positions, part);
    hull.low = box.low;
    hull.high = box.high;
    // The box's diagonal sets the scale of the tolerances, so small and large parts are judged
    // alike. For a diagonal of 2, corners merge on a grid of 0.0002 and the margin is 0.002.
    const float size = glm::length(hull.high - hull.low);
    // A part shrunk to one point would give a cell of 0, and `cornersOf` divides by it.
    if (!(size > 0.0f)) return false;
    std::vector<Face> faces;
    if (!facesOf(positions, triangles, part, cornersOf(positions, part, size * 1e-4f), faces) ||
        !closedAndConvex(faces, size * 1e-4f))
        return false;
    // A closed surface that bends outwards at every edge bounds a convex body (or several).
    hull.planes.clear();
    for (const Face& face : faces)
        hull.planes.push_back(face.plane);
    // Ten times the merging tolerance, so small errors in the planes do not turn a surface point
    // into an inside one.
    hull.margin = size * 1e-3f;
    return true;
}

std::vector<std::uint32_t> HiddenFaces::visible(const std::vector<Vec3>& positions,
                                                const std::vector<std::uint32_t>& triangles,
                                                const std::vector<Part>& parts) {
    std::vector<Hull> hulls(parts.size());
    std::vector<bool> solid(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        solid[i] = hullOf(positions, triangles, parts[i], hulls[i]);
    // Whether each vertex lies inside each solid part, asked once: 0 not yet, 1 inside, 2 not.
    std::vector<std::vector<std::uint8_t>> inside(parts.size());
    auto holds = [&](std::size_t s, std::uint32_t vertex) {
        std::vector<std::uint8_t>& known = inside[s];
        // Sized for the whole mesh because vertex indices count across all parts. It is filled on
        // first use, so a part that is never asked about costs no table.
        if (known.empty()) known.assign(positions.size(), 0);
        if (!known[vertex]) known[vertex] = hulls[s].holds(positions[vertex]) ? 1 : 2;
        return known[vertex] == 1;
    };
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    for (std::size_t u = 0; u < parts.size(); ++u) {
        const Part& part = parts[u];
        // `boxOf` needs a vertex to start from. The triangles of a part without vertices are left
        // out of the result.
        if (part.vertexCount == 0) continue;
        // Only solid parts whose box meets this part's can hide any of it.
        const Box box = boxOf(positions, part);
        std::vector<std::size_t> around;
        for (std::size_t s = 0; s < parts.size(); ++s)
            if (s != u && solid[s] && !glm::any(glm::lessThan(hulls[s].high, box.low)) &&
                !glm::any(glm::greaterThan(hulls[s].low, box.high)))
                around.push_back(s);
        for (std::size_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            // The three corners must be inside the same solid: as it is convex, the whole triangle
            // between them is then inside too. With corners spread over two solids, the middle
            // could still show, so the triangle stays.
            const bool hidden = std::any_of(around.begin(), around.end(), [&](std::size_t s) {
                return holds(s, triangles[i]) && holds(s, triangles[i + 1]) && holds(s, triangles[i + 2]);
            });
            // Kept triangles follow the order of the parts and their winding is unchanged.
            // Vertices are not renumbered, so the result still indexes the original positions.
            if (!hidden) kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
    }
    return kept;
}
