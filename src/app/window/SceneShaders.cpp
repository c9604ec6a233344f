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
flat out ivec4 vFlags;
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
    vFlags = ivec4(iFlags + 0.5);
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColour;
flat in vec3 vEmission;
flat in vec4 vTexture;   // offset xy, tiling xy
flat in ivec4 vFlags;    // pattern (0 none, 1 stripes, 2 checker, 3 dots), golden, unlit,
                         // finish (0 dough, 1 brushed steel, 2 brass, 3 marbled)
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
    vec3 specularColour = vec3(1.0);
    float rimStrength = 0.22;
    if (vFlags.w == 1) {
        // Turned steel: fine rings round the face (its uv runs from the middle out), a broad
        // bright highlight.
        float grain = sin(vUv.y * 150.0) * 0.5 + 0.5;
        base *= 0.92 + 0.08 * grain;
        shininess = 24.0;
        specularStrength = 0.45;
        rimStrength = 0.1;
    } else if (vFlags.w == 2) {
        shininess = 40.0;
        specularStrength = 0.8;
        specularColour = vec3(1.0, 0.86, 0.55);
    } else if (vFlags.w == 3) {
        // Two doughs folded together: pale bands wind through the colour.
        float band = sin(vWorld.x * 9.0 + vWorld.y * 7.0 + sin(vWorld.z * 11.0 + vWorld.x * 5.0) * 2.5);
        base = mix(base, vec3(0.99, 0.95, 0.84), smoothstep(0.2, 0.6, band) * 0.75);
    }
    if (vFlags.y == 1) {
        base = mix(vec3(1.0, 0.76, 0.18), base, 0.25);
        shininess = 48.0;
        specularStrength = 1.1;
        specularColour = vec3(1.0, 0.93, 0.7);
        rimStrength = 0.45;
    }
    float sun = Sunlight();
    float diffuse = max(dot(n, uLightDirection), 0.0) * sun;
    vec3 h = normalize(uLightDirection + toCamera);
    float specular = pow(max(dot(n, h), 0.0), shininess) * specularStrength * sun;
    // Sky above, warm bounce from the board below; a rim where the surface turns away from the
    // viewer lifts each piece off the plate.
    float hemisphere = 0.5 + 0.5 * n.y;
    vec3 ambient = mix(vec3(0.34, 0.31, 0.28), vec3(0.46, 0.47, 0.52), hemisphere);
    float edge = 1.0 - max(dot(n, toCamera), 0.0);
    float rim = edge * edge * edge * rimStrength;
    vec3 colour = base * (ambient + 0.68 * diffuse) + specularColour * specular + vec3(rim) + vEmission;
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
