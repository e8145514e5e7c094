#include "platform/desktop/Shaders.h"

namespace platform::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightVector[4]; // xyz: direction travelled (w = 0) or position (w = 1)
uniform vec3 uLightColor[4];
uniform float uLightRange[4];
out vec4 fragColor;

// The cartoon light ramp: a soft step between a lit tone and a shade tone that stays well
// above black, blended with a little plain Lambert so curved surfaces still read as round.
float cartoon(float ndl) {
    float tone = 0.55 * smoothstep(-0.05, 0.25, ndl) + 0.45 * max(ndl, 0.0);
    return 0.45 + 0.55 * tone;
}

// How much of a light's colour reaches a fully lit face: with the default ambient (0.4) a
// white light brings a face to its own colour instead of washing it out.
const float kLightShare = 0.68;

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    if (uUnlit) {
        fragColor = base;
        return;
    }
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    vec3 n = vNormal;
    if (dot(n, n) < 1e-8) n = cross(dFdx(vWorld), dFdy(vWorld)); // no normals: light the facet
    n = normalize(n);
    if (dot(n, toCamera) < 0.0) n = -n; // the side we see is the side that is lit
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float fade = 1.0;
        if (uLightVector[i].w > 0.5) {
            vec3 d = uLightVector[i].xyz - vWorld;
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
    float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.10;
    vec3 lit = base.rgb * light + rim * light;
    fragColor = vec4(min(lit, vec3(1.0)), base.a);
}
)";

const char* const kBatchVertex = R"(#version 330 core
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

const char* const kBatchFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

} // namespace platform::shaders
