#pragma once
// Textured, coloured triangles gathered into one buffer and drawn with as few calls as the
// texture changes allow: UI widgets, text, world sprites, particles, the sky and ad overlays.

#include "platform/math/Math.h"

#include "platform/desktop/GlApi.h"

#include <vector>

namespace platform {

class ShaderProgram;

/// One corner: where it goes, where it samples the texture, and the colour that multiplies it.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

class SpriteBatch {
public:
    /// Draws through `textured`, and through `plain` what samples the `white` texture only.
    SpriteBatch(ShaderProgram& textured, ShaderProgram& plain, GLuint white);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// Starts gathering triangles drawn through `viewProjection`.
    void begin(const Mat4& viewProjection);
    /// A triangle fan over the given corners (at least 3), textured with `texture`.
    void fan(GLuint texture, const BatchVertex* corners, std::size_t count);
    /// A rectangle from `min` to `max` in the XY plane at depth z, uvs (u0, v0, u1, v1).
    void rect(GLuint texture, Vec2 min, Vec2 max, Vec4 uv, const Color& color, float z = 0.0f);
    /// A rectangle whose top and bottom colours differ (sky gradients).
    void gradient(GLuint texture, Vec2 min, Vec2 max, const Color& top, const Color& bottom);
    /// Leaves out the gathered triangles that lie wholly outside the box from `min` to `max` (in
    /// the batch's own coordinates), which a scissor there would not show anyway: drawing a
    /// triangle costs a software renderer even where none of its pixels land.
    void dropOutside(Vec2 min, Vec2 max);
    /// Draws what was gathered and empties the batch; the GL blend and depth state is the caller's.
    void flush();
    /// Draw calls issued since the last call (statistics).
    [[nodiscard]] int takeDrawCalls();

    /// Vertices that share a texture, gathered since begin() and not yet drawn.
    struct Range {
        GLuint texture;
        GLsizei first;
        GLsizei count;
    };
    /// What is gathered: every three vertices one triangle.
    [[nodiscard]] const std::vector<BatchVertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Range>& ranges() const { return ranges_; }
    [[nodiscard]] const Mat4& viewProjection() const { return viewProjection_; }

private:
    void push(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);

    ShaderProgram& textured_;
    ShaderProgram& plain_;
    GLuint white_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLsizeiptr capacity_ = 0;
    Mat4 viewProjection_{1.0f};
    std::vector<BatchVertex> vertices_;
    std::vector<Range> ranges_;
    int drawCalls_ = 0;
};

} // namespace platform
