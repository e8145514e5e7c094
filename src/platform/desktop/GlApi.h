#pragma once
// The one place that picks the OpenGL flavour the renderer is compiled against: OpenGL 3.3 core
// through libepoxy on the desktop, OpenGL ES 3.0 (WebGL2) in the browser. The renderer's calls
// are the subset both share; its shaders are written once and get their first lines from here.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

/// How an image in the window's own pixel layout is made (glTexImage2D's internal format and
/// format): an unsized RGBA with BGRA pixels gets the drivers' native BGRA layout on the desktop.
struct ImageFormat {
    GLint internalFormat;
    GLenum format;
};

#ifdef __EMSCRIPTEN__
/// GLSL ES 3.00 has no default float precision in fragment shaders; high keeps the desktop's look.
inline constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\n";
/// A depth buffer of 32-bit fixed point (some windows have one): none in GL ES.
inline constexpr GLenum kDepth32Fixed = 0;
inline constexpr ImageFormat kWindowColor{GL_RGBA8, GL_RGBA};
/// Whether the world pass keeps what stood still in an image: a browser's GPU draws the room
/// faster than it copies one, and WebGL's antialiased window refuses the copy.
inline constexpr bool kStillLayer = false;
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
inline constexpr GLenum kDepth32Fixed = GL_DEPTH_COMPONENT32;
inline constexpr ImageFormat kWindowColor{GL_RGBA, GL_BGRA};
inline constexpr bool kStillLayer = true;
#endif

} // namespace platform::gl
