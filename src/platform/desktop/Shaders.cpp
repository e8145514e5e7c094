/*
 * Holds the GLSL text of two shader pairs, each switched by TEXTURED between sampling a picture
 * and passing on the vertex colour. The mesh pair adds to the ambient light, for each light, its
 * colour times 0.68, the cartoon ramp and a fade. The ramp runs from 0.45 facing away to 1 facing
 * the light, so a white light straight on lifts an ambient of 0.4 to 1.08. A point light's fade is
 * squared: at half its range a quarter is left. What a vertex shader puts out must match its
 * fragment shader's inputs in name and type.
 */
#include "platform/desktop/Shaders.h"

namespace platform::shaders {

// Lighting runs per vertex: the look is flat colours with soft tones, which vertices carry
// well, and a software rasteriser then shades each pixel with a multiply or two. Untextured
// surfaces (nearly all) get their final colour per vertex, so each pixel only interpolates it.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;        // per instance, locations 4..7
layout(location = 8) in mat3 aNormalMatrix; // per instance, locations 8..10
layout(location = 11) in vec4 aTint;        // per instance: the material's colour
uniform mat4 uViewProjection;
uniform bool uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightVector[4]; // xyz: direction travelled (w = 0) or position (w = 1)
uniform vec3 uLightColor[4];
uniform float uLightRange[4];
out vec4 vShade; // the lit colour (times the picture when textured)
#if TEXTURED
out vec2 vUv;
out vec3 vGlow; // added on top of the lit picture (the rim)
#endif

// The cartoon light ramp: a soft step between a lit tone and a shade tone that stays well
// above black, blended with a little plain Lambert so curved surfaces still read as round.
float cartoon(float ndl) {
    float tone = 0.55 * smoothstep(-0.05, 0.25, ndl) + 0.45 * max(ndl, 0.0);
    return 0.45 + 0.55 * tone;
}

// How much of a light's colour reaches a fully lit face: with the default ambient (0.4) a
// white light brings a face to about its own colour instead of washing it out.
const float kLightShare = 0.68;

void shade(vec4 color, vec3 light, vec3 glow) {
#if TEXTURED
    vShade = vec4(color.rgb * light, color.a);
    vGlow = glow;
#else
    vShade = vec4(min(color.rgb * light + glow, vec3(1.0)), color.a);
#endif
}

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 color = aColor * aTint;
#if TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
    if (uUnlit) {
        shade(color, vec3(1.0), vec3(0.0));
        return;
    }
    vec3 toCamera = normalize(uCameraPosition - world.xyz);
    vec3 n = normalize(aNormalMatrix * aNormal);
    if (dot(n, toCamera) < 0.0) n = -n; // the side we see is the side that is lit
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float fade = 1.0;
        if (uLightVector[i].w > 0.5) {
            vec3 d = uLightVector[i].xyz - world.xyz;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float f = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
            fade = f * f;
        } else {
            l = -normalize(uLightVector[i].xyz);
        }
        light += uLightColor[i] * (kLightShare * cartoon(dot(n, l)) * fade);
    }
    // A faint rim keeps silhouettes readable against similar backgrounds.
    float edge = 1.0 - max(dot(n, toCamera), 0.0);
    shade(color, light, light * (edge * edge * edge * 0.10));
}
)";

// Finishes a mesh pixel. With a picture, the light multiplies it first and the rim is added after,
// so the rim shows even over a dark picture. The vertex shader leaves vShade unclamped in that
// variant, so light of 1.08 can lift a picture value of 0.5 to 0.54, and the limit of 1 is applied
// here. Without a picture the rim is already in vShade, limited per vertex.
const char* const kMeshFragment = R"(
in vec4 vShade;
#if TEXTURED
in vec2 vUv;
in vec3 vGlow;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 picture = texture(uTexture, vUv);
    fragColor = vec4(min(picture.rgb * vShade.rgb + vGlow, vec3(1.0)), picture.a * vShade.a);
#else
    fragColor = vShade;
#endif
}
)";

// There is no model matrix: positions must already be in the space that uViewProjection maps from.
// Locations 0, 1 and 2 are the ones SpriteBatch points at the fields of BatchVertex, so the two
// must change together.
const char* const kBatchVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Untextured triangles (plain panels, the sky's gradient) skip the texture fetch.
const char* const kBatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
#if TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
    fragColor = texture(uTexture, vUv) * vColor;
#else
    fragColor = vColor;
#endif
}
)";

} // namespace platform::shaders
