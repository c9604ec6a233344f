#include "app/window/SceneShaders.h"

namespace app::SceneShaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aMorphPosition;
layout(location = 4) in vec3 aMorphNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uMorph;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec3 p = mix(aPosition, aMorphPosition, uMorph);
    vec3 n = mix(aNormal, aMorphNormal, uMorph);
    vec4 world = uModel * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(uModel))) * n;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uPattern;      // 0 none, 1 stripes, 2 checker, 3 dots
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform int uGolden;
uniform int uUnlit;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection; // towards the light
uniform mat4 uLightViewProjection;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// 1 in full light, 0 in shadow, softened over a 3 x 3 block of the map.
float Sunlight() {
    vec4 p = uLightViewProjection * vec4(vWorld, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(uShadowMap, vec3(c.xy + vec2(x, y) * texel, c.z - 0.0015));
    return sum / 9.0;
}

float Pattern(vec2 uv) {
    vec2 t = uv * uTexScale + uTexOffset;
    if (uPattern == 1) return step(0.5, fract(t.x * 4.0));
    if (uPattern == 2) return mod(floor(t.x * 4.0) + floor(t.y * 4.0), 2.0);
    if (uPattern == 3) return step(length(fract(t * 4.0) - 0.5), 0.25);
    return 0.0;
}

void main() {
    if (uUnlit == 1) {
        fragColor = vec4(uColor.rgb + uEmission, uColor.a * vUv.x);
        return;
    }
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    vec3 n = normalize(vNormal);
    // Lit from the side the camera sees, whichever way a face was wound.
    if (dot(n, toCamera) < 0.0) n = -n;
    vec3 base = uColor.rgb * mix(1.0, 0.72, Pattern(vUv));
    float shininess = 16.0;
    float specularStrength = 0.15;
    if (uGolden == 1) {
        base = mix(vec3(1.0, 0.76, 0.18), base, 0.25);
        shininess = 48.0;
        specularStrength = 0.9;
    }
    float sun = Sunlight();
    float diffuse = max(dot(n, uLightDirection), 0.0) * sun;
    vec3 h = normalize(uLightDirection + toCamera);
    float specular = pow(max(dot(n, h), 0.0), shininess) * specularStrength * sun;
    vec3 colour = base * (0.42 + 0.65 * diffuse) + vec3(specular) + uEmission;
    fragColor = vec4(colour, uColor.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    // One triangle covering the screen, from the vertex number alone.
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom.rgb, uTop.rgb, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

} // namespace app::SceneShaders
