#pragma once
// The sun's shadow map: the depth of every shadow-casting mesh as seen from the light, drawn
// before the scene and read by the lit shader (objects whose renderer has shadowCastingMode Off,
// like the unfolding pasta, cast none but still receive). Owns a depth texture and its
// framebuffer; needs the window's GL context for its whole life.

#include "app/window/GpuMesh.h"
#include "app/window/Matrix4.h"
#include "app/window/ShaderProgram.h"

namespace app {

class InstanceBuffer;

class ShadowMap {
public:
    // Enough for the board's few metres; a software renderer pays for every texel each frame.
    static constexpr int kSize = 1024;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Starts the depth pass (changes the viewport and the framebuffer).
    void Begin(const Matrix4& lightViewProjection);
    // Draws records [first, first + count) of `instances` with `mesh`.
    void DrawCasters(const GpuMesh& mesh, const InstanceBuffer& instances, int first, int count);
    // Back to the window's framebuffer.
    void End();
    void Bind(int textureUnit) const;

private:
    ShaderProgram depthShader_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
};

} // namespace app
