#pragma once
// GLSL sources of the scene (without their version line, which ShaderProgram puts first): the lit mesh shader (with one blend shape, procedural texture
// patterns, the golden finish, the sun's shadow map, and an unlit mode for trails whose fade
// comes in uv.x) and the gradient sky drawn behind everything.

namespace app::SceneShaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace app::SceneShaders
