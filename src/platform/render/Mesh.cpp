#include "platform/render/Mesh.h"

#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace platform {

namespace {

// One counter for every mesh, so a version is never seen twice, even at a reused address.
std::uint64_t nextVersion() {
    // Counting starts at 1, so the 0 that version_ defaults to is never handed out. The atomic
    // keeps numbers unique when meshes are made on several threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// An empty array passes, which is how callers remove an attribute. With 24 vertices, 0 or 24
// values are accepted and 23 are refused.
template <class T> bool sameCountOrEmpty(const Mesh& mesh, const std::vector<T>& values, const char* what) {
    if (values.empty() || values.size() == mesh.vertexCount()) return true;
    std::fprintf(stderr, "pawhouse: mesh \"%s\": %zu %s for %zu vertices; ignored\n", mesh.name.c_str(),
                 values.size(), what, mesh.vertexCount());
    return false;
}

} // namespace

Mesh::Mesh(std::string name) : name(std::move(name)), version_(nextVersion()) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices_(other.vertices_), normals_(other.normals_), uvs_(other.uvs_),
      colors_(other.colors_), triangles_(other.triangles_), bounds_(other.bounds_), version_(nextVersion()),
      coarser_(other.coarser_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    // Without this check, touch() below would empty coarser_ before it is copied onto itself.
    if (this == &other) return *this;
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    uvs_ = other.uvs_;
    colors_ = other.colors_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    // Has to run before coarser_ is assigned, because it clears that list.
    touch();
    coarser_ = other.coarser_;
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : name(std::move(other.name)), vertices_(std::move(other.vertices_)), normals_(std::move(other.normals_)),
      uvs_(std::move(other.uvs_)), colors_(std::move(other.colors_)), triangles_(std::move(other.triangles_)),
      bounds_(other.bounds_), version_(nextVersion()), coarser_(std::move(other.coarser_)) {
    // Moved-from vectors have unspecified contents and bounds_ was only copied, so the source is
    // reset explicitly. Its new version tells a renderer that the old upload no longer matches.
    other.clear();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    name = std::move(other.name);
    vertices_ = std::move(other.vertices_);
    normals_ = std::move(other.normals_);
    uvs_ = std::move(other.uvs_);
    colors_ = std::move(other.colors_);
    triangles_ = std::move(other.triangles_);
    bounds_ = other.bounds_;
    touch();
    coarser_ = std::move(other.coarser_);
    other.clear();
    return *this;
}

void Mesh::touch() {
    version_ = nextVersion();
    coarser_.clear();
}

void Mesh::updateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex, not from zero: for x values 5 to 7, a box grown from the origin
    // would wrongly begin at 0.
    bounds_.min = bounds_.max = vertices_.front();
    for (const Vec3& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v);
        bounds_.max = glm::max(bounds_.max, v);
    }
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    const std::size_t n = vertices_.size();
    // Attributes of an unchanged count are kept even though the positions moved, so call
    // recalculateNormals() when the shape changes.
    if (normals_.size() != n) normals_.clear();
    if (uvs_.size() != n) uvs_.clear();
    if (colors_.size() != n) colors_.clear();
    const bool reachesPast =
        std::any_of(triangles_.begin(), triangles_.end(), [n](std::uint32_t i) { return i >= n; });
    if (reachesPast) {
        std::fprintf(stderr, "pawhouse: mesh \"%s\": triangles use vertices past the new %zu; dropped\n",
                     name.c_str(), n);
        // One index past the end drops the whole list, since the remaining triangles would leave
        // holes.
        triangles_.clear();
    }
    updateBounds();
    touch();
}

bool Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        std::fprintf(stderr, "pawhouse: mesh \"%s\": %zu triangle indices are not a multiple of 3; ignored\n",
                     name.c_str(), triangles.size());
        return false;
    }
    // This check lets recalculateNormals() index vertices_ without testing bounds.
    const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                  [n = vertices_.size()](std::uint32_t i) { return i >= n; });
    if (bad != triangles.end()) {
        std::fprintf(stderr,
                     "pawhouse: mesh \"%s\": triangle index %u is out of range (%zu vertices); ignored\n",
                     name.c_str(), *bad, vertices_.size());
        return false;
    }
    triangles_ = std::move(triangles);
    touch();
    return true;
}

bool Mesh::setNormals(std::vector<Vec3> normals) {
    if (!sameCountOrEmpty(*this, normals, "normals")) return false;
    normals_ = std::move(normals);
    touch();
    return true;
}

bool Mesh::setUVs(std::vector<Vec2> uvs) {
    if (!sameCountOrEmpty(*this, uvs, "uvs")) return false;
    uvs_ = std::move(uvs);
    touch();
    return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!sameCountOrEmpty(*this, colors, "colours")) return false;
    colors_ = std::move(colors);
    touch();
    return true;
}

void Mesh::recalculateNormals() {
    normals_.assign(vertices_.size(), Vec3(0.0f));
    // Corners (0,0,0), (0,0,1), (1,0,0) give the cross product (0,1,0): it faces up, and its
    // length 1 is twice the area of 0.5.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Not normalised: the length is twice the area, which weights the mean.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vec3& n : normals_) {
        const float length = glm::length(n);
        // The threshold avoids dividing by zero when a vertex has no triangles, only degenerate
        // ones, or faces that cancel out.
        n = length > 1e-12f ? n / length : Vec3(0.0f, 1.0f, 0.0f);
    }
    touch();
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
    touch();
}

// Built on the first call and then shared, so all callers see one address and version. The other
// shapes below work the same way.
std::shared_ptr<const Mesh> Mesh::cube() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::cube());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::sphere() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::sphere());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::cylinder() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::cylinder());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::capsule() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::capsule());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::plane() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::plane());
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::quad() {
    static const auto mesh = std::make_shared<const Mesh>(MeshBuilder::quad());
    return mesh;
}

} // namespace platform
