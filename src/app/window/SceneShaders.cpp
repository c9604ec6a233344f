#include "app/window/SceneShaders.h"

namespace app::SceneShaders {

const char* const kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aMorphPosition;
layout(location = 4) in vec3 aMorphNormal;
// One record per drawn object (InstanceBuffer).
layout(location = 5) in mat4 iModel;
layout(location = 9) in mat3 iNormal;
layout(location = 12) in vec4 iColour;
layout(location = 13) in vec4 iEmissionMorph;
layout(location = 14) in vec4 iTexture;
layout(location = 15) in vec4 iFlags;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColour;
flat out vec3 vEmission;
flat out vec4 vTexture;
flat out ivec3 vFlags;
void main() {
    float morph = iEmissionMorph.w;
    vec3 p = mix(aPosition, aMorphPosition, morph);
    vec3 n = mix(aNormal, aMorphNormal, morph);
    vec4 world = iModel * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = iNormal * n;
    vUv = aUv;
    vColour = iColour;
    vEmission = iEmissionMorph.xyz;
    vTexture = iTexture;
    vFlags = ivec3(iFlags.xyz + 0.5);
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColour;
flat in vec3 vEmission;
flat in vec4 vTexture;   // offset xy, tiling xy
flat in ivec3 vFlags;    // pattern (0 none, 1 stripes, 2 checker, 3 dots), golden, unlit
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection; // towards the light
uniform mat4 uLightViewProjection;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// 1 in full light, 0 in shadow; the map's linear compare softens the edge over four texels in
// one lookup.
float Sunlight() {
    vec4 p = uLightViewProjection * vec4(vWorld, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
    return texture(uShadowMap, vec3(c.xy, c.z - 0.0015));
}

float Pattern(vec2 uv) {
    vec2 t = uv * vTexture.zw + vTexture.xy;
    if (vFlags.x == 1) return step(0.5, fract(t.x * 4.0));
    if (vFlags.x == 2) return mod(floor(t.x * 4.0) + floor(t.y * 4.0), 2.0);
    if (vFlags.x == 3) return step(length(fract(t * 4.0) - 0.5), 0.25);
    return 0.0;
}

void main() {
    if (vFlags.z == 1) {
        fragColor = vec4(vColour.rgb + vEmission, vColour.a * vUv.x);
        return;
    }
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    vec3 n = normalize(vNormal);
    // Lit from the side the camera sees, whichever way a face was wound.
    if (dot(n, toCamera) < 0.0) n = -n;
    vec3 base = vColour.rgb * mix(1.0, 0.72, Pattern(vUv));
    float shininess = 16.0;
    float specularStrength = 0.15;
    if (vFlags.y == 1) {
        base = mix(vec3(1.0, 0.76, 0.18), base, 0.25);
        shininess = 48.0;
        specularStrength = 0.9;
    }
    float sun = Sunlight();
    float diffuse = max(dot(n, uLightDirection), 0.0) * sun;
    vec3 h = normalize(uLightDirection + toCamera);
    float specular = pow(max(dot(n, h), 0.0), shininess) * specularStrength * sun;
    vec3 colour = base * (0.42 + 0.65 * diffuse) + vec3(specular) + vEmission;
    fragColor = vec4(colour, vColour.a);
}
)";

const char* const kSkyVertex = R"(out float vHeight;
void main() {
    // One triangle covering the screen, from the vertex number alone.
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";

const char* const kSkyFragment = R"(in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom.rgb, uTop.rgb, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

} // namespace app::SceneShaders
