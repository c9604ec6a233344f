#include "frame/SkyboxColorChange.h"

#include "frame/SceneController.h"
#include "platform/render/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/tweens/TweenService.h"

#include <algorithm>
#include <string>

namespace {
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void SkyboxColorChange::Awake() {
    // The switch waits for the brain's blend; the fade lasts as long so both end together.
    if (auto* brain = engine::Engine::Current().FindFirst<engine::CameraBrain>()) duration = brain->DefaultBlendTime();
}

void SkyboxColorChange::Start() {
    currentIndex = Mirel::Managers::SceneController::currentLevelIndex;
    const engine::Material* authored = MaterialAt(currentIndex);
    currentMat = std::make_shared<engine::Material>(authored ? *authored : engine::Material("Sky"));
    engine::RenderSettings::skybox = currentMat;
}

void SkyboxColorChange::OnEnable() {
    sceneLoadListener = Mirel::Managers::SceneController::onSceneLoad.Subscribe([this](SceneTransitionType type) { ChangeColor(type); });
}

void SkyboxColorChange::OnDisable() { sceneLoadListener.Reset(); }

void SkyboxColorChange::OnDestroy() {
    fade.Kill();
    if (engine::RenderSettings::skybox == currentMat) engine::RenderSettings::skybox.reset();
}

const engine::Material* SkyboxColorChange::MaterialAt(int index) const {
    if (index < 0 || index >= static_cast<int>(skyboxMaterials.size()) || !skyboxMaterials[static_cast<std::size_t>(index)])
        return nullptr;
    return skyboxMaterials[static_cast<std::size_t>(index)].get();
}

void SkyboxColorChange::ChangeColor(SceneTransitionType type) {
    // A switch announces Current first, then its direction: only the second call fades.
    if (type == SceneTransitionType::Current) return;
    sign = type == SceneTransitionType::Next ? 1 : -1;
    const engine::Material* from = MaterialAt(currentIndex);
    const engine::Material* to = MaterialAt(currentIndex + sign);
    if (!from || !to || !currentMat) {
        // A sky list shorter than the maps keeps the sky as it is rather than reading past it.
        engine::Log::Warning("sky: no sky material for map " + std::to_string(currentIndex + sign) + "; the sky stays");
        currentIndex += sign;
        return;
    }
    topStartColor = from->GetColor(Top);
    botStartColor = from->GetColor(Bottom);
    topEndColor = to->GetColor(Top);
    botEndColor = to->GetColor(Bottom);
    percentage = 0;
    fade.Kill();
    fade = engine::TweenService::Current()
               .To(percentage, 1.0f, duration)
               .SetEase(engine::TweenService::Current().defaultEase())
               .SetLink(gameObject())
               .OnUpdate([this] { ApplyFade(); })
               .OnComplete([this] { currentIndex += sign; });
}

void SkyboxColorChange::ApplyFade() {
    const float t = std::clamp(percentage, 0.0f, 1.0f);
    currentMat->SetColor(Top, Mix(topStartColor, topEndColor, t));
    currentMat->SetColor(Bottom, Mix(botStartColor, botEndColor, t));
}
