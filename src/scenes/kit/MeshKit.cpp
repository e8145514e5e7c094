/*
 * Merges placed shapes into three parallel sets of vertex and triangle buffers, one per level of
 * detail. A plain mesh is appended to all three sets, while a Shape gives each set its own version
 * and raises coarsened_. build and share then turn the buffers into meshes, and share attaches the
 * coarser ones only when that flag is up. The generated cone and torus are standalone meshes that
 * have to be added like other shapes.
 */
#include "scenes/kit/MeshKit.h"

#include <cmath>
#include <numbers>

using platform::Color;
using platform::Mat4;
using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Adds a triangle wound so that its front faces the way the vertex normals point.
void orientedTriangle(const std::vector<Vec3>& p, const std::vector<Vec3>& n, std::vector<std::uint32_t>& out,
                      std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product gives the facing for the order a, b, c, with a length of twice the area. A
    // sliver with next to no area has no usable direction, so it is dropped before the test
    // against the summed normals.
    const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    if (glm::length(face) < 1e-9f) return;
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

Mesh finish(std::string name, std::vector<Vec3> p, std::vector<Vec3> n, std::vector<std::uint32_t> t) {
    Mesh mesh(std::move(name));
    // Sized from p before p is moved away below, so this line has to stay ahead of setVertices.
    std::vector<Vec2> uvs(p.size(), MeshKit::kPlainUv);
    mesh.setVertices(std::move(p));
    mesh.setNormals(std::move(n));
    mesh.setUVs(std::move(uvs));
    mesh.setTriangles(std::move(t));
    return mesh;
}

} // namespace

// The matrices multiply as offset * rotation * scale, so a point meets the scale first. Without
// rotation, x = 0.5 under scale 2 and offset 3 ends at 4; scaling last would give 7.
Mat4 MeshKit::place(const Vec3& offset, const Vec3& eulerDegrees, const Vec3& scale) {
    Mat4 m = glm::translate(Mat4(1.0f), offset);
    m = m * glm::mat4_cast(platform::eulerToQuat(eulerDegrees));
    return glm::scale(m, scale);
}

namespace {

MeshKit::Paint plain(const Color& color) {
    // The colour is captured by copy because the returned function outlives the reference passed
    // in.
    return [color](const Vec3&, const Vec3&) { return color; };
}

const MeshKit::Paint& white() {
    static const MeshKit::Paint paint = plain(Color(1.0f));
    return paint;
}

} // namespace

MeshKit& MeshKit::add(const Mesh& shape, const Mat4& placement, const Color& color) {
    return add(shape, placement, plain(color));
}

MeshKit& MeshKit::add(const Mesh& shape, const Mat4& placement, const Paint& paint) {
    // The coarser levels get the whole mesh too, or the part would vanish from them once another
    // shape brings levels. coarsened_ stays as it is: a kit of plain meshes alone has three equal
    // levels, and share returns just the full one.
    for (Geometry& level : levels_)
        level.append(shape, placement, paint, nullptr);
    return *this;
}

MeshKit& MeshKit::addMapped(const Mesh& shape, const Mat4& placement, const Mapping& mapping) {
    for (Geometry& level : levels_)
        level.append(shape, placement, white(), mapping);
    return *this;
}

MeshKit& MeshKit::add(const Shape& shape, const Mat4& placement, const Color& color) {
    return add(shape, placement, plain(color));
}

MeshKit& MeshKit::add(const Shape& shape, const Mat4& placement, const Paint& paint) {
    levels_[kFull].append(shape.full, placement, paint, nullptr);
    levels_[kCoarse].append(shape.coarse, placement, paint, nullptr);
    levels_[kCoarsest].append(shape.coarsest, placement, paint, nullptr);
    // Stays set for good: from here on share also builds the two coarser meshes.
    coarsened_ = true;
    return *this;
}

MeshKit& MeshKit::addMapped(const Shape& shape, const Mat4& placement, const Mapping& mapping) {
    levels_[kFull].append(shape.full, placement, white(), mapping);
    levels_[kCoarse].append(shape.coarse, placement, white(), mapping);
    levels_[kCoarsest].append(shape.coarsest, placement, white(), mapping);
    coarsened_ = true;
    return *this;
}

void MeshKit::Geometry::append(const Mesh& shape, const Mat4& placement, const Paint& paint,
                               const Mapping& mapping) {
    // Read before any vertex is pushed. It shifts the shape's own indices to their place in the
    // merged buffer: with 24 vertices already stored, index 3 becomes 27.
    const auto first = static_cast<std::uint32_t>(positions.size());
    // Records which vertices and triangle indices belong to this shape, so it must run before
    // either buffer grows. The count is rounded down to whole triangles, as in the loop below: 8
    // indices count as 6.
    parts.push_back({first, static_cast<std::uint32_t>(shape.vertices().size()), triangles.size(),
                     shape.triangles().size() / 3 * 3});
    const glm::mat3 linear(placement);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2,
    // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalising. The inverse exists only
    // if no axis is scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const auto& shapeVertices = shape.vertices();
    const auto& shapeNormals = shape.normals();
    for (std::size_t i = 0; i < shapeVertices.size(); ++i) {
        const Vec3 p = Vec3(placement * platform::Vec4(shapeVertices[i], 1.0f));
        // A vertex without a normal gets straight up, which the placement does not turn.
        Vec3 n = i < shapeNormals.size() ? normalMatrix * shapeNormals[i] : Vec3(0.0f, 1.0f, 0.0f);
        // A near-zero normal is left alone, since normalising it would divide by almost nothing.
        if (glm::length(n) > 1e-9f) n = glm::normalize(n);
        positions.push_back(p);
        normals.push_back(n);
        // The add overloads pass nullptr, which makes an empty function that tests false here and
        // selects the plain spot.
        uvs.push_back(mapping ? mapping(p) : kPlainUv);
        colors.push_back(paint(p, n));
    }
    // A mirroring placement turns the triangles inside out; swap two corners to keep the outside.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    const auto& t = shape.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const std::uint32_t a = first + t[i];
        const std::uint32_t b = first + t[i + 1];
        const std::uint32_t c = first + t[i + 2];
        if (mirrored)
            triangles.insert(triangles.end(), {a, c, b});
        else
            triangles.insert(triangles.end(), {a, b, c});
    }
}

// Works on copies of the buffers, so the kit can be built again or extended afterwards.
Mesh MeshKit::Geometry::build(std::string name) const {
    Mesh mesh(std::move(name));
    mesh.setVertices(positions);
    mesh.setNormals(normals);
    mesh.setUVs(uvs);
    mesh.setColors(colors);
    // The part ranges index into these same positions and triangles, so the three must stay in
    // step.
    mesh.setTriangles(HiddenFaces::visible(positions, triangles, parts));
    return mesh;
}

Mesh MeshKit::build(std::string name) const { return levels_[kFull].build(std::move(name)); }

std::shared_ptr<const Mesh> MeshKit::share(std::string name) const {
    // The name is copied here rather than moved because the coarser meshes derive theirs from it:
    // "Ear" leads to "EarCoarse" and "EarCoarsest".
    Mesh mesh = levels_[kFull].build(name);
    if (coarsened_)
        mesh.setCoarser(
            {{kCoarseBelow, std::make_shared<const Mesh>(levels_[kCoarse].build(name + "Coarse"))},
             {kCoarsestBelow, std::make_shared<const Mesh>(levels_[kCoarsest].build(name + "Coarsest"))}});
    return std::make_shared<const Mesh>(std::move(mesh));
}

Mesh MeshKit::cone(float radius, float height, int segments) {
    std::vector<Vec3> p, n;
    std::vector<std::uint32_t> t;
    // The side's normal leans upwards by radius / height. For radius 0.5 and height 1 it is (1,
    // 0.5) outwards and up, perpendicular to the side's direction (-0.5, 1). The height must not
    // be zero.
    const float slope = radius / height;
    // The side: a ring at the base and one tip vertex per segment, so the shading stays smooth.
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 ring(std::sin(a), 0.0f, std::cos(a));
        const Vec3 normal = glm::normalize(Vec3(ring.x, slope, ring.z));
        p.push_back(ring * radius);
        n.push_back(normal);
        p.emplace_back(0.0f, height, 0.0f);
        n.push_back(normal);
    }
    for (int s = 0; s < segments; ++s) {
        // Each step pushed a base vertex and then a tip vertex, so even indices are the ring and
        // odd ones the tip. The extra last step repeats the first angle, which lets base + 2 work
        // without wrapping round.
        const auto base = static_cast<std::uint32_t>(2 * s);
        orientedTriangle(p, n, t, base, base + 2, base + 1);
    }
    // The base disc.
    const auto centre = static_cast<std::uint32_t>(p.size());
    // The disc has its own vertices because its normals point straight down; sharing the side's
    // ring would blur the rim's shading.
    p.emplace_back(0.0f);
    n.emplace_back(0.0f, -1.0f, 0.0f);
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        p.push_back(Vec3(std::sin(a), 0.0f, std::cos(a)) * radius);
        n.emplace_back(0.0f, -1.0f, 0.0f);
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(centre + 1 + s);
        orientedTriangle(p, n, t, centre, i, i + 1);
    }
    return finish("Cone", std::move(p), std::move(n), std::move(t));
}

Mesh MeshKit::torus(float major, float minor, int segments, int sides) {
    std::vector<Vec3> p, n;
    std::vector<std::uint32_t> t;
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 out(std::sin(a), 0.0f, std::cos(a));
        for (int k = 0; k <= sides; ++k) {
            const float b = kTwoPi * static_cast<float>(k) / static_cast<float>(sides);
            // A unit vector from the tube's centre line to its surface, so it serves as normal
            // and, times minor, as offset. With major 0.5 and minor 0.1 the ring reaches from 0.4
            // to 0.6.
            const Vec3 normal = out * std::cos(b) + Vec3(0.0f, std::sin(b), 0.0f);
            p.push_back(out * major + normal * minor);
            n.push_back(normal);
        }
    }
    // Each ring stores one vertex more than it has sides, the last repeating the first. With 12
    // sides, ring 1 therefore starts at index 13.
    const auto columns = static_cast<std::uint32_t>(sides + 1);
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            const auto a = static_cast<std::uint32_t>(s) * columns + static_cast<std::uint32_t>(k);
            const std::uint32_t b = a + columns;
            orientedTriangle(p, n, t, a, b, b + 1);
            orientedTriangle(p, n, t, a, b + 1, a + 1);
        }
    }
    return finish("Torus", std::move(p), std::move(n), std::move(t));
}
