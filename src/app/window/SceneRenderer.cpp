// OpenGL 3.3 renderer of the game's 3D scene (shadow pass, sky, meshes, trails).
#include "app/window/SceneRenderer.h"

#include "app/window/DrawStats.h"
#include "app/window/Gl.h"
#include "app/window/SceneShaders.h"
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"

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
    if (!live) DrawSky(false);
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
        auto useMeshShader = [&] {
            meshShader_.Use();
            meshShader_.Set("uViewProjection", viewProjection);
            meshShader_.Set("uCameraPosition", pose.position);
            meshShader_.Set("uLightDirection", kTowardSun);
            meshShader_.Set("uLightViewProjection", lightViewProjection_);
            shadows_.Bind(1);
            meshShader_.Set("uShadowMap", 1);
        };
        useMeshShader();
        const auto split = batches_.begin() + static_cast<std::ptrdiff_t>(opaqueBatches_);
        for (auto b = batches_.begin(); b != split; ++b) b->mesh->DrawInstanced(instances_, b->first, b->count);
        // The sky after the opaque board: only the pixels nothing covers pay for it. See-through
        // things come after it, so they blend over the sky.
        DrawSky(true);
        useMeshShader();
        for (auto b = split; b != batches_.end(); ++b) b->mesh->DrawInstanced(instances_, b->first, b->count);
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
        Drawn d{r, &meshes_.Get(r->mesh), {}, t.position(), std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)})};
        FillInstance(d.instance, Matrix4::TranslationRotationScale(t.position(), turn, scale), turn, scale, morph,
                     r->sharedMaterial.get());
        drawn_.push_back(d);
    }
    BuildBatches();
}

void SceneRenderer::FillInstance(Instance& out, const Matrix4& model, engine::Quaternion turn, engine::Vector3 scale,
                                 float morph, const engine::Material* material) {
    static const engine::Material kDefault;
    const engine::Material& m = material ? *material : kDefault;
    std::copy(std::begin(model.m), std::end(model.m), std::begin(out.model));
    // Normals go through the rotation and the inverse of the scale (the inverse-transpose).
    const engine::Vector3 axes[3] = {turn * engine::Vector3{1, 0, 0}, turn * engine::Vector3{0, 1, 0},
                                     turn * engine::Vector3{0, 0, 1}};
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c) {
        const float inv = std::fabs(s[c]) > 1e-8f ? 1.0f / s[c] : 0.0f;
        out.normal[c * 3 + 0] = axes[c].x * inv;
        out.normal[c * 3 + 1] = axes[c].y * inv;
        out.normal[c * 3 + 2] = axes[c].z * inv;
    }
    out.colour[0] = m.color.r, out.colour[1] = m.color.g, out.colour[2] = m.color.b, out.colour[3] = m.color.a;
    out.emissionMorph[0] = m.emission.r, out.emissionMorph[1] = m.emission.g, out.emissionMorph[2] = m.emission.b;
    out.emissionMorph[3] = morph;
    // The patterns repeat every whole unit: hours of scrolling keep full float precision.
    const engine::Vector2 offset = m.mainTextureOffset;
    out.texture[0] = offset.x - std::floor(offset.x), out.texture[1] = offset.y - std::floor(offset.y);
    out.texture[2] = m.mainTextureScale.x, out.texture[3] = m.mainTextureScale.y;
    out.flags[0] = static_cast<float>(static_cast<int>(m.pattern));
    out.flags[1] = m.golden ? 1.0f : 0.0f;
    out.flags[2] = 0.0f;
    out.flags[3] = static_cast<float>(static_cast<int>(m.finish));
}

void SceneRenderer::BuildBatches() {
    // Opaque objects sharing a mesh go in one draw; see-through ones keep the scene's order,
    // one draw each, after them. Casters get batches of their own for the shadow pass.
    auto& records = instances_.records();
    records.clear();
    batches_.clear();
    casterBatches_.clear();
    order_.clear();
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        if (drawn_[i].instance.colour[3] >= 0.999f) order_.push_back(i);
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) { return drawn_[a].mesh < drawn_[b].mesh; });
    const std::size_t opaque = order_.size();
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        if (drawn_[i].instance.colour[3] < 0.999f) order_.push_back(i);
    auto append = [&](std::vector<Batch>& into, std::size_t index, bool merge) {
        const Drawn& d = drawn_[index];
        if (merge && !into.empty() && into.back().mesh == d.mesh) ++into.back().count;
        else into.push_back({d.mesh, static_cast<int>(records.size()), 1});
        records.push_back(d.instance);
    };
    for (std::size_t k = 0; k < opaque; ++k) append(batches_, order_[k], true);
    opaqueBatches_ = batches_.size();
    for (std::size_t k = opaque; k < order_.size(); ++k) append(batches_, order_[k], false);
    for (std::size_t k = 0; k < opaque; ++k)
        if (drawn_[order_[k]].renderer->shadowCastingMode == engine::ShadowCastingMode::On) append(casterBatches_, order_[k], true);
    for (std::size_t k = opaque; k < order_.size(); ++k)
        if (drawn_[order_[k]].renderer->shadowCastingMode == engine::ShadowCastingMode::On) append(casterBatches_, order_[k], false);
    instances_.Upload();
}

void SceneRenderer::DrawShadows() {
    // A box around everything drawn, seen from the sun.
    engine::Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Drawn& d : drawn_) {
        const engine::Vector3 p = d.position;
        const float reach = d.reach;
        lo = {std::min(lo.x, p.x - reach), std::min(lo.y, p.y - reach), std::min(lo.z, p.z - reach)};
        hi = {std::max(hi.x, p.x + reach), std::max(hi.y, p.y + reach), std::max(hi.z, p.z + reach)};
    }
    if (drawn_.empty()) lo = hi = {};
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    const float radius = std::max(kMinShadowRadius, (hi - lo).Magnitude() * 0.5f);
    const engine::CameraPose sun{centre + kTowardSun * (radius * 2.0f), Matrix4::LookAlong(-kTowardSun), 0};
    lightViewProjection_ = Matrix4::Orthographic(radius, radius, 0.01f, radius * 4.0f) * Matrix4::View(sun);
    shadows_.Begin(lightViewProjection_);
    for (const Batch& b : casterBatches_) shadows_.DrawCasters(*b.mesh, instances_, b.first, b.count);
    shadows_.End();
}

void SceneRenderer::DrawSky(bool behindDrawn) {
    if (behindDrawn) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    skyShader_.Use();
    const engine::Material* sky = engine::RenderSettings::skybox.get();
    const bool authored = sky && sky->HasProperty("_Top") && sky->HasProperty("_Bottom");
    skyShader_.Set("uTop", authored ? sky->GetColor("_Top") : kSkyTop);
    skyShader_.Set("uBottom", authored ? sky->GetColor("_Bottom") : kSkyBottom);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++DrawStats::drawCalls;
    glBindVertexArray(0);
}

void SceneRenderer::DrawTrails(engine::Vector3 cameraPosition) {
    glDepthMask(GL_FALSE);
    for (const auto& [trail, ribbon] : trails_.Ribbons(cameraPosition)) {
        // Ribbons are built in world space; one unlit record draws each.
        auto& records = trailInstances_.records();
        records.resize(1);
        FillInstance(records[0], Matrix4{}, engine::Quaternion::Identity(), engine::Vector3::One(), 0.0f,
                     trail->sharedMaterial.get());
        records[0].flags[2] = 1.0f;
        trailInstances_.Upload();
        trailMesh_.Upload(ribbon);
        trailMesh_.DrawInstanced(trailInstances_, 0, 1);
    }
    glDepthMask(GL_TRUE);
}

} // namespace app
