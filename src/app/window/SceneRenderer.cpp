// OpenGL 3.3 renderer of the game's 3D scene (sky, meshes, trails).
#include "app/window/SceneRenderer.h"

#include "app/window/Gl.h"
#include "app/window/SceneShaders.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"

namespace app {
namespace {

// From the surface towards the light, in the camera's frame: above, a little left, and from the
// viewer's side, so the faces the camera sees are lit however the scene is turned.
constexpr engine::Vector3 kLightInCamera{-0.35f, 0.6f, -0.72f};

} // namespace

SceneRenderer::SceneRenderer()
    : meshShader_(SceneShaders::kMeshVertex, SceneShaders::kMeshFragment),
      skyShader_(SceneShaders::kSkyVertex, SceneShaders::kSkyFragment) {
    glGenVertexArrays(1, &skyVao_);
}

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &skyVao_); }

void SceneRenderer::Record(float) { trails_.Record(); }

void SceneRenderer::Draw(const Viewport& vp) {
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSky();
    engine::Camera* camera = engine::Engine::HasCurrent() ? engine::Camera::Main() : nullptr;
    if (camera && camera->isActiveAndEnabled()) {
        const engine::CameraPose pose = camera->pose();
        const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
        const Matrix4 viewProjection =
            Matrix4::Perspective(pose.fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane) *
            Matrix4::View(pose);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        meshShader_.Use();
        meshShader_.Set("uViewProjection", viewProjection);
        meshShader_.Set("uCameraPosition", pose.position);
        meshShader_.Set("uLightDirection", (pose.rotation * kLightInCamera).Normalized());
        for (engine::MeshRenderer* r : engine::Engine::Current().FindAll<engine::MeshRenderer>())
            if (r->isActiveAndEnabled()) DrawMesh(*r);
        DrawTrails(pose.position);
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
}

void SceneRenderer::DrawSky() {
    glDisable(GL_DEPTH_TEST);
    skyShader_.Use();
    skyShader_.Set("uTop", kSkyTop);
    skyShader_.Set("uBottom", kSkyBottom);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneRenderer::SetMaterial(const engine::Material* material) {
    static const engine::Material kDefault;
    const engine::Material& m = material ? *material : kDefault;
    meshShader_.Set("uColor", m.color);
    meshShader_.Set("uEmission", engine::Vector3{m.emission.r, m.emission.g, m.emission.b});
    meshShader_.Set("uPattern", static_cast<int>(m.pattern));
    meshShader_.Set("uTexOffset", m.mainTextureOffset);
    meshShader_.Set("uTexScale", m.mainTextureScale);
    meshShader_.Set("uGolden", m.golden ? 1 : 0);
}

void SceneRenderer::DrawMesh(engine::MeshRenderer& r) {
    const engine::Transform& t = r.transform();
    const engine::Vector3 scale = engine::Vector3::Scale(t.lossyScale(), r.size);
    meshShader_.Set("uModel", Matrix4::TranslationRotationScale(t.position(), t.rotation(), scale));
    const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&r);
    meshShader_.Set("uMorph", skinned ? engine::Clamp01(skinned->GetBlendShapeWeight(0) / 100.0f) : 0.0f);
    meshShader_.Set("uUnlit", 0);
    SetMaterial(r.sharedMaterial.get());
    meshes_.Get(r.mesh).Draw();
}

void SceneRenderer::DrawTrails(engine::Vector3 cameraPosition) {
    glDepthMask(GL_FALSE);
    meshShader_.Set("uModel", Matrix4{});
    meshShader_.Set("uMorph", 0.0f);
    meshShader_.Set("uUnlit", 1);
    for (const auto& [trail, ribbon] : trails_.Ribbons(cameraPosition)) {
        SetMaterial(trail->sharedMaterial.get());
        trailMesh_.Upload(ribbon);
        trailMesh_.Draw();
    }
    glDepthMask(GL_TRUE);
}

} // namespace app
