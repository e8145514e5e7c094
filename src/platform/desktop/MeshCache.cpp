/*
 * Keeps one vertex array with its vertex and index buffers for each mesh drawn lately. get()
 * uploads on first sight or when the version differs, and stamps the entry with the current frame;
 * endFrame() advances that frame count and frees entries whose stamp is too old. Before drawing,
 * bindInstances() must point the per-instance attributes at the caller's buffer, because upload()
 * only enables them. A pointer from get() holds until endFrame() erases its entry. The GL context
 * must be current throughout, also in the destructor.
 */
#include "platform/desktop/MeshCache.h"

#include "platform/render/Mesh.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

// Position, normal, uv and colour, interleaved.
struct Vertex {
    // Twelve floats, 48 bytes a vertex; upload() describes these fields to GL by offsetof, so a
    // new field needs its own attribute() call there.
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Frames a mesh may go undrawn before its GL copy is freed (it is uploaded again if it returns).
constexpr std::uint64_t kIdleFrames = 300;

} // namespace

MeshCache::~MeshCache() {
    for (auto& [mesh, gpu] : meshes_)
        release(gpu);
}

void MeshCache::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

void MeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
    const auto& positions = mesh.vertices();
    // A mesh without normals (a shape built from points and triangles alone) gets them from
    // its faces, so that it is lit like any other.
    Mesh withNormals("normals");
    if (mesh.normals().size() != positions.size()) {
        withNormals.setVertices(positions);
        (void)withNormals.setTriangles(mesh.triangles());
        withNormals.recalculateNormals();
    }
    // This may refer into withNormals, which therefore has to live until the vertices are filled
    // in.
    const auto& normals = mesh.normals().size() == positions.size() ? mesh.normals() : withNormals.normals();
    const auto& uvs = mesh.uvs();
    const auto& colors = mesh.colors();
    const std::size_t n = positions.size();
    std::vector<Vertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex& v = vertices[i];
        // An optional array counts only when it has one entry per vertex; otherwise the vertex
        // gets an upward normal, a zero uv and white, and a short array is never read past its
        // end.
        const Vec3 normal = normals.size() == n ? normals[i] : Vec3(0.0f, 1.0f, 0.0f);
        const Vec2 uv = uvs.size() == n ? uvs[i] : Vec2(0.0f);
        const Color color = colors.size() == n ? colors[i] : Color(1.0f);
        v = Vertex{{positions[i].x, positions[i].y, positions[i].z},
                   {normal.x, normal.y, normal.z},
                   {uv.x, uv.y},
                   {color.r, color.g, color.b, color.a}};
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The vertex array remembers this binding, so it must be bound first; drawing then finds
        // the indices through the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(kPosition, 3, offsetof(Vertex, position));
        attribute(kNormal, 3, offsetof(Vertex, normal));
        attribute(kUv, 2, offsetof(Vertex, uv));
        attribute(kColor, 4, offsetof(Vertex, color));
        for (GLuint i = kInstanceModel; i <= kInstanceColor; ++i) {
            glEnableVertexAttribArray(i);
            // A divisor of 1 moves these attributes on once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(i, 1);
        }
    } else {
        // This brings the index buffer back as well, but the GL_ARRAY_BUFFER binding is not part
        // of a vertex array and has to be made again.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto& triangles = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere cannot end up in this mesh's vertex
    // array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    gpu.version = mesh.version();
}

void MeshCache::bindInstances(const GpuMesh& mesh, GLuint instanceBuffer, std::size_t firstInstance) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // The start is built into the attribute offsets: an Instance is 29 floats, 116 bytes, so
    // firstInstance 10 begins at byte 1160. The vertex array is left bound for the draw call.
    const std::size_t base = firstInstance * sizeof(Instance);
    auto pointer = [&](GLuint location, GLint size, std::size_t offset) {
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offset));
    };
    for (GLuint c = 0; c < 4; ++c)
        pointer(kInstanceModel + c, 4, offsetof(Instance, model) + sizeof(float) * 4 * c);
    for (GLuint c = 0; c < 3; ++c)
        pointer(kInstanceNormal + c, 3, offsetof(Instance, normal) + sizeof(float) * 3 * c);
    pointer(kInstanceColor, 4, offsetof(Instance, color));
}

const MeshCache::GpuMesh* MeshCache::get(const Mesh& mesh) {
    if (mesh.triangles().empty() || mesh.vertices().empty()) return nullptr;
    // A new entry starts with vao 0, which forces the upload below.
    GpuMesh& gpu = meshes_[&mesh];
    if (!gpu.vao || gpu.version != mesh.version()) {
        upload(mesh, gpu);
        ++uploads_;
    }
    gpu.lastUsedFrame = frame_;
    return &gpu;
}

void MeshCache::endFrame() {
    ++frame_;
    // The sweep runs every 60th frame only, so a mesh last drawn in frame 0 stays at frame 300
    // (300 is not above the limit) and goes at 360.
    if (frame_ % 60 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsedFrame > kIdleFrames) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
