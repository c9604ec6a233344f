// OpenGL 3.3 renderer of the game's 3D scene (shadow pass, sky, meshes, trails).
#include "app/window/SceneRenderer.h"

#include "app/window/Gl.h"
#include "app/window/SceneShaders.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderSettings.h"
#include "platform/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// From the surface towards the sun: above, a little left, and from the viewer's side (the maps'
// cameras look along +z at boards facing -z).
const engine::Vector3 kTowardSun = engine::Vector3{-0.35f, 0.6f, -0.72f}.Normalized();
// The shadow map always covers at least this much, so a near-empty scene still gets a sane box.
constexpr float kMinShadowRadius = 2.0f;

} // namespace

SceneRenderer::SceneRenderer()
    : meshShader_(SceneShaders::kMeshVertex, SceneShaders::kMeshFragment),
      skyShader_(SceneShaders::kSkyVertex, SceneShaders::kSkyFragment) {
    glGenVertexArrays(1, &skyVao_);
}

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &skyVao_); }

void SceneRenderer::Record(float) { trails_.Record(); }

void SceneRenderer::Draw(const Viewport& vp, const FramedView& view) {
    engine::Camera* camera = engine::Engine::HasCurrent() ? engine::Camera::Main() : nullptr;
    const bool live = camera && camera->isActiveAndEnabled();
    drawn_.clear();
    if (live) {
        Gather();
        DrawShadows();
    }
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSky();
    if (live) {
        const engine::CameraPose& pose = view.pose;
        const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
        const Matrix4 viewProjection =
            Matrix4::ShiftNdc(view.ndcShift) *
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
        meshShader_.Set("uLightDirection", kTowardSun);
        meshShader_.Set("uLightViewProjection", lightViewProjection_);
        shadows_.Bind(1);
        meshShader_.Set("uShadowMap", 1);
        for (const Drawn& d : drawn_) DrawMesh(d);
        DrawTrails(pose.position);
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
}

void SceneRenderer::Gather() {
    for (engine::MeshRenderer* r : engine::Engine::Current().FindAll<engine::MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Transform& t = r->transform();
        const engine::Vector3 scale = engine::Vector3::Scale(t.lossyScale(), r->size);
        const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(r);
        const float morph = skinned ? engine::Clamp01(skinned->GetBlendShapeWeight(0) / 100.0f) : 0.0f;
        const engine::Quaternion turn = t.rotation() * MeshLibrary::BladeTurn(r->gameObject());
        drawn_.push_back({r, Matrix4::TranslationRotationScale(t.position(), turn, scale), morph});
    }
}

void SceneRenderer::DrawShadows() {
    // A box around everything drawn, seen from the sun.
    engine::Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Drawn& d : drawn_) {
        const engine::Vector3 p{d.model.at(0, 3), d.model.at(1, 3), d.model.at(2, 3)};
        const engine::Vector3 s = engine::Vector3::Scale(d.renderer->transform().lossyScale(), d.renderer->size);
        const float reach = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        lo = {std::min(lo.x, p.x - reach), std::min(lo.y, p.y - reach), std::min(lo.z, p.z - reach)};
        hi = {std::max(hi.x, p.x + reach), std::max(hi.y, p.y + reach), std::max(hi.z, p.z + reach)};
    }
    if (drawn_.empty()) lo = hi = {};
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    const float radius = std::max(kMinShadowRadius, (hi - lo).Magnitude() * 0.5f);
    const engine::CameraPose sun{centre + kTowardSun * (radius * 2.0f), Matrix4::LookAlong(-kTowardSun), 0};
    lightViewProjection_ = Matrix4::Orthographic(radius, radius, 0.01f, radius * 4.0f) * Matrix4::View(sun);
    shadows_.Begin(lightViewProjection_);
    for (const Drawn& d : drawn_)
        if (d.renderer->shadowCastingMode == engine::ShadowCastingMode::On)
            shadows_.DrawCaster(d.model, d.morph, meshes_.Get(d.renderer->mesh));
    shadows_.End();
}

void SceneRenderer::DrawSky() {
    glDisable(GL_DEPTH_TEST);
    skyShader_.Use();
    const engine::Material* sky = engine::RenderSettings::skybox.get();
    const bool authored = sky && sky->HasProperty("_Top") && sky->HasProperty("_Bottom");
    skyShader_.Set("uTop", authored ? sky->GetColor("_Top") : kSkyTop);
    skyShader_.Set("uBottom", authored ? sky->GetColor("_Bottom") : kSkyBottom);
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
    // The patterns repeat every whole unit: hours of scrolling keep full float precision.
    const engine::Vector2 offset = m.mainTextureOffset;
    meshShader_.Set("uTexOffset", engine::Vector2{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)});
    meshShader_.Set("uTexScale", m.mainTextureScale);
    meshShader_.Set("uGolden", m.golden ? 1 : 0);
}

void SceneRenderer::DrawMesh(const Drawn& d) {
    meshShader_.Set("uModel", d.model);
    meshShader_.Set("uMorph", d.morph);
    meshShader_.Set("uUnlit", 0);
    SetMaterial(d.renderer->sharedMaterial.get());
    meshes_.Get(d.renderer->mesh).Draw();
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
