/*
 * Gathers triangles in memory as vertices plus ranges that share a texture, then uploads and draws
 * them in one go. The shape methods all end in push, which keeps the order of the calls, so later
 * triangles are drawn after earlier ones. The order of use is begin, the shapes, dropOutside if
 * wanted, then flush, which empties the lists but keeps the buffer and the matrix. The two shader
 * programs are borrowed and must outlive the batch; the vertex array and buffer are its own and
 * need a current GL context to be made and deleted.
 */
#include "platform/desktop/SpriteBatch.h"

#include "platform/desktop/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace platform {

SpriteBatch::SpriteBatch(ShaderProgram& textured, ShaderProgram& plain, GLuint white)
    : textured_(textured), plain_(plain), white_(white) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // Must be bound before the attribute pointers are set: each pointer records the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// Triangles gathered but not flushed are lost here; the count of draw calls runs on.
void SpriteBatch::begin(const Mat4& viewProjection) {
    vertices_.clear();
    ranges_.clear();
    viewProjection_ = viewProjection;
}

// Only the last range can grow, so that drawing order is kept. Two triangles with texture 5 and
// one with 7 give the ranges (5, 0, 6) and (7, 6, 3); a return to 5 opens a third.
void SpriteBatch::push(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    if (ranges_.empty() || ranges_.back().texture != texture)
        ranges_.push_back({texture, static_cast<GLsizei>(vertices_.size()), 0});
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    ranges_.back().count += 3;
}

void SpriteBatch::fan(GLuint texture, const BatchVertex* corners, std::size_t count) {
    // Four corners give the triangles 0-1-2 and 0-2-3; fewer than three give none.
    for (std::size_t i = 2; i < count; ++i)
        push(texture, corners[0], corners[i - 1], corners[i]);
}

void SpriteBatch::rect(GLuint texture, Vec2 min, Vec2 max, Vec4 uv, const Color& color, float z) {
    // The corners go around the edge, as the fan needs; crosswise order would fold the rectangle.
    const BatchVertex corners[4] = {{{min.x, min.y, z}, {uv.x, uv.y}, color},
                                    {{max.x, min.y, z}, {uv.z, uv.y}, color},
                                    {{max.x, max.y, z}, {uv.z, uv.w}, color},
                                    {{min.x, max.y, z}, {uv.x, uv.w}, color}};
    fan(texture, corners, 4);
}

void SpriteBatch::gradient(GLuint texture, Vec2 min, Vec2 max, const Color& top, const Color& bottom) {
    const BatchVertex corners[4] = {{{min.x, min.y, 0.0f}, {0.0f, 0.0f}, bottom},
                                    {{max.x, min.y, 0.0f}, {1.0f, 0.0f}, bottom},
                                    {{max.x, max.y, 0.0f}, {1.0f, 1.0f}, top},
                                    {{min.x, max.y, 0.0f}, {0.0f, 1.0f}, top}};
    fan(texture, corners, 4);
}

// Rebuilds both lists, since dropping a triangle shifts the start of what follows. Ranges with the
// same texture merge when all between them is gone.
void SpriteBatch::dropOutside(Vec2 min, Vec2 max) {
    std::vector<BatchVertex> kept;
    std::vector<Range> ranges;
    for (const Range& r : ranges_) {
        for (GLsizei i = r.first; i + 2 < r.first + r.count; i += 3) {
            const BatchVertex* t = &vertices_[static_cast<std::size_t>(i)];
            const Vec2 low =
                glm::min(glm::min(Vec2(t[0].position), Vec2(t[1].position)), Vec2(t[2].position));
            const Vec2 high =
                glm::max(glm::max(Vec2(t[0].position), Vec2(t[1].position)), Vec2(t[2].position));
            // Compares bounding boxes, so a slanted triangle that misses a corner of the box may
            // stay. For a box from x = 0 to 10, a triangle spanning −5 to −1 goes and one spanning
            // −5 to 0 stays.
            if (high.x < min.x || high.y < min.y || low.x > max.x || low.y > max.y) continue;
            if (ranges.empty() || ranges.back().texture != r.texture)
                ranges.push_back({r.texture, static_cast<GLsizei>(kept.size()), 0});
            kept.insert(kept.end(), t, t + 3);
            ranges.back().count += 3;
        }
    }
    vertices_ = std::move(kept);
    ranges_ = std::move(ranges);
}

void SpriteBatch::flush() {
    if (vertices_.empty()) return;
    // Uniforms belong to a program, so each needs the matrix. The textured one comes last because
    // glUniform1i below sets the program in use, and `current` starts from it.
    for (ShaderProgram* program : {&plain_, &textured_}) {
        program->use();
        glUniformMatrix4fv(program->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    }
    glUniform1i(textured_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    const ShaderProgram* current = &textured_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex));
    // Doubling leaves room to grow: 1000 bytes reserve 2000, so a later flush of 1500 keeps that
    // size.
    if (bytes > capacity_) capacity_ = bytes * 2;
    // Orphans last frame's storage so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    for (const Range& r : ranges_) {
        // The white picture changes nothing: those pixels need not fetch it.
        ShaderProgram& program = r.texture == white_ ? plain_ : textured_;
        if (&program != current) program.use();
        current = &program;
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    vertices_.clear();
    ranges_.clear();
}

int SpriteBatch::takeDrawCalls() {
    const int n = drawCalls_;
    drawCalls_ = 0;
    return n;
}

} // namespace platform
