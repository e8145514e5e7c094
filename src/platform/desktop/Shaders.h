#pragma once
// The GLSL sources of the renderer, without their #version line (ShaderProgram puts it first).

namespace platform::shaders {

/// Lit meshes, drawn instanced: flat colours with a soft cartoon light ramp, ambient light and
/// up to kMaxLights directional or point lights in the light's colour, lit per vertex. Both
/// pairs are built twice: after kTextured and after kUntextured.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// Textured, coloured triangles (UI, text, sprites, particles, sky).
extern const char* const kBatchVertex;
extern const char* const kBatchFragment;

/// The lines that pick a shader's variant: with the picture sampled, or without.
inline constexpr const char* kTextured = "#define TEXTURED 1\n";
inline constexpr const char* kUntextured = "#define TEXTURED 0\n";

/// Lights a mesh shader takes at once.
inline constexpr int kMaxLights = 4;

} // namespace platform::shaders
