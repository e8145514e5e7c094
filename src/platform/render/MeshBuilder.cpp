#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; each triangle is wound to face the way its vertex normals
// point, so no shape has to get the winding right by hand.
struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::length(face) < 1e-9f) return; // pole rows of spheres
        const Vec3 outward = normals[a] + normals[b] + normals[c];
        if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // Corners in order around the quad (either direction).
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A grid of rows × columns vertices already added row after row from `first`.
    void grid(std::uint32_t first, int rows, int columns) {
        for (int r = 0; r + 1 < rows; ++r) {
            for (int s = 0; s + 1 < columns; ++s) {
                const auto at = [&](int rr, int ss) {
                    return first + static_cast<std::uint32_t>(rr * columns + ss);
                };
                quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
            }
        }
    }

    Mesh finish(std::string name) {
        Mesh mesh(std::move(name));
        mesh.setVertices(std::move(positions));
        mesh.setNormals(std::move(normals));
        mesh.setUVs(std::move(uvs));
        mesh.setTriangles(std::move(indices));
        return mesh;
    }
};

// A point on the unit circle in the XZ plane, at angle t measured from +z towards +x.
Vec3 around(float t) { return Vec3(std::sin(t), 0.0f, std::cos(t)); }

// Rows of a surface of revolution: each row is a ring at height y with a radius and a normal
// tilt; v runs from 1 at the first row to 0 at the last.
struct Row {
    float y;
    float radius;
    float normalY;    // vertical part of the unit normal
    float normalRing; // horizontal part of the unit normal
};

void revolve(Shape& shape, const std::vector<Row>& rows, int segments) {
    const std::uint32_t first = static_cast<std::uint32_t>(shape.positions.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float v = 1.0f - static_cast<float>(r) / static_cast<float>(rows.size() - 1);
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 ring = around(2.0f * kPi * u);
            const Row& row = rows[r];
            shape.vertex(ring * row.radius + Vec3(0.0f, row.y, 0.0f),
                         ring * row.normalRing + Vec3(0.0f, row.normalY, 0.0f), Vec2(u, v));
        }
    }
    shape.grid(first, static_cast<int>(rows.size()), segments + 1);
}

// Rows of a half sphere of the given radius centred at height centreY, from latitude `from` to
// `to` (radians from the top pole).
void addCapRows(std::vector<Row>& rows, float radius, float centreY, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        rows.push_back(
            {centreY + radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
}

// A flat disc at height y facing up (+1) or down (−1).
void disc(Shape& shape, float radius, float y, float facing, int segments) {
    const Vec3 normal(0.0f, facing, 0.0f);
    const std::uint32_t centre = shape.vertex(Vec3(0.0f, y, 0.0f), normal, Vec2(0.5f));
    const std::uint32_t first = static_cast<std::uint32_t>(shape.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const Vec3 ring = around(2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments));
        shape.vertex(ring * radius + Vec3(0.0f, y, 0.0f), normal,
                     Vec2(0.5f + ring.x * 0.5f, 0.5f + ring.z * 0.5f));
    }
    for (int s = 0; s < segments; ++s)
        shape.triangle(centre, first + static_cast<std::uint32_t>(s),
                       first + static_cast<std::uint32_t>(s + 1));
}

} // namespace

Mesh MeshBuilder::cube(float size) {
    Shape shape;
    const float h = size * 0.5f;
    const Vec3 axes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n = axes[axis] * sign;
            const Vec3 u = axes[(axis + 1) % 3];
            const Vec3 v = axes[(axis + 2) % 3];
            const std::uint32_t a = shape.vertex((n - u - v) * h, n, Vec2(0, 0));
            const std::uint32_t b = shape.vertex((n + u - v) * h, n, Vec2(1, 0));
            const std::uint32_t c = shape.vertex((n + u + v) * h, n, Vec2(1, 1));
            const std::uint32_t d = shape.vertex((n - u + v) * h, n, Vec2(0, 1));
            shape.quad(a, b, c, d);
        }
    }
    return shape.finish("Cube");
}

Mesh MeshBuilder::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Shape shape;
    std::vector<Row> rows;
    addCapRows(rows, radius, 0.0f, 0.0f, kPi, rings);
    revolve(shape, rows, segments);
    return shape.finish("Sphere");
}

Mesh MeshBuilder::cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Shape shape;
    const float h = height * 0.5f;
    revolve(shape, {{h, radius, 0.0f, 1.0f}, {-h, radius, 0.0f, 1.0f}}, segments);
    disc(shape, radius, h, 1.0f, segments);
    disc(shape, radius, -h, -1.0f, segments);
    return shape.finish("Cylinder");
}

Mesh MeshBuilder::capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    Shape shape;
    const float centre = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Row> rows;
    addCapRows(rows, radius, centre, 0.0f, kPi * 0.5f, capRings);
    addCapRows(rows, radius, -centre, kPi * 0.5f, kPi, capRings);
    revolve(shape, rows, segments);
    return shape.finish("Capsule");
}

Mesh MeshBuilder::plane(float size, int cells) {
    cells = std::max(cells, 1);
    Shape shape;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    for (int r = 0; r <= cells; ++r) {
        for (int c = 0; c <= cells; ++c) {
            const Vec2 uv(static_cast<float>(c) / static_cast<float>(cells),
                          static_cast<float>(r) / static_cast<float>(cells));
            shape.vertex(Vec3(uv.x - 0.5f, 0.0f, uv.y - 0.5f) * size, up, uv);
        }
    }
    shape.grid(0, cells + 1, cells + 1);
    return shape.finish("Plane");
}

Mesh MeshBuilder::quad(float size) {
    Shape shape;
    const Vec3 n(0.0f, 0.0f, -1.0f);
    const float h = size * 0.5f;
    const std::uint32_t a = shape.vertex(Vec3(-h, -h, 0), n, Vec2(0, 0));
    const std::uint32_t b = shape.vertex(Vec3(h, -h, 0), n, Vec2(1, 0));
    const std::uint32_t c = shape.vertex(Vec3(h, h, 0), n, Vec2(1, 1));
    const std::uint32_t d = shape.vertex(Vec3(-h, h, 0), n, Vec2(0, 1));
    shape.quad(a, b, c, d);
    return shape.finish("Quad");
}

} // namespace platform
