#include "frame/SceneController.h"

#include "core/RemoteData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

#include <string>

namespace Mirel::Managers {

namespace {
const bool registered = engine::StaticResets::Add(&SceneController::ResetStatics);

bool IsMapPath(const std::string& path, bool alternative) {
    auto has = [&](const char* word) { return path.find(word) != std::string::npos; };
    if (alternative) return has("Alt") || has("alt") || has("Alternative") || has("alternative");
    return has("Level") || has("level");
}
} // namespace

void SceneController::InitiateThisClass() {
    GetCurrentPlayableScenes();
    GetLevelFromDisk();
}

void SceneController::GetCurrentPlayableScenes() {
    // Filled once per main scene; refilling must not list a map twice.
    playableSceneIndexes.clear();
    auto& scenes = engine::Engine::Current().scenes();
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i)
        if (IsMapPath(scenes.GetScenePathByBuildIndex(i), RemoteData::LevelsWithDifferentObjects))
            playableSceneIndexes.push_back(i);
}

void SceneController::GetLevelFromDisk() {
    engine::Prefs* prefs = engine::Services::prefs;
    currentLevelIndex = prefs ? prefs->GetInt(mapKey, 0) : 0;
    // A store written by a build with more maps (or a damaged one) may name a map that does not
    // exist here: show the last map instead of loading nothing. The stored value is left as it
    // is until the next switch writes a real one.
    const int last = MapCount() - 1;
    if (last >= 0 && currentLevelIndex > last) {
        engine::Log::Warning("stored mapKey " + std::to_string(currentLevelIndex) + " is beyond the " +
                             std::to_string(MapCount()) + " maps of this build; showing map " + std::to_string(last));
        currentLevelIndex = last;
    } else if (currentLevelIndex < 0) {
        engine::Log::Warning("stored mapKey " + std::to_string(currentLevelIndex) + " is negative; showing map 0");
        currentLevelIndex = 0;
    }
}

void SceneController::KeepWithinUnlocked(int unlockedMapCount) {
    const int last = unlockedMapCount - 1;
    if (last < 0 || currentLevelIndex <= last) return;
    engine::Log::Warning("stored mapKey names map " + std::to_string(currentLevelIndex) + " but only " +
                         std::to_string(unlockedMapCount) + " maps are unlocked; showing map " + std::to_string(last));
    currentLevelIndex = last;
}

void SceneController::SaveLevelToDisk() {
    if (engine::Services::prefs) engine::Services::prefs->SetInt(mapKey, currentLevelIndex);
}

int SceneController::BuildIndexOf(int mapIndex) {
    if (mapIndex < 0 || mapIndex >= MapCount()) {
        engine::Log::Error("map " + std::to_string(mapIndex) + " is not among the " + std::to_string(MapCount()) +
                           " maps of the build");
        return -1;
    }
    return playableSceneIndexes[static_cast<std::size_t>(mapIndex)];
}

std::shared_ptr<engine::AsyncOperation> SceneController::FirstTimeLoad() {
    const int buildIndex = BuildIndexOf(currentLevelIndex);
    if (buildIndex < 0) return nullptr;
    return engine::Engine::Current().scenes().LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
}

bool SceneController::CanLoad(SceneTransitionType type) {
    switch (type) {
    case SceneTransitionType::Previous: return currentLevelIndex > 0;
    case SceneTransitionType::Next: return currentLevelIndex < MapCount() - 1;
    case SceneTransitionType::Current: return true;
    }
    return false;
}

SceneTransitionData SceneController::GetSceneTransitionData(SceneTransitionType type) {
    switch (type) {
    case SceneTransitionType::Previous: return {CanLoad(type), LoadPreviousLevel()};
    case SceneTransitionType::Next: return {CanLoad(type), LoadNextLevel()};
    case SceneTransitionType::Current: break;
    }
    return {CanLoad(type), ReloadCurrentScene()};
}

engine::Task SceneController::ReloadCurrentScene() {
    // The copy already shown is the one the switch unloads afterwards; without this the switch
    // would unload whatever map an earlier switch left and keep two boards of this one.
    previousLevelIndex = currentLevelIndex;
    co_await LoadCurrentScene();
}

engine::Task SceneController::LoadNextLevel() {
    previousLevelIndex = currentLevelIndex;
    currentLevelIndex = currentLevelIndex + 1;
    co_await LoadCurrentScene();
    onSceneLoad.Invoke(SceneTransitionType::Next);
}

engine::Task SceneController::LoadPreviousLevel() {
    previousLevelIndex = currentLevelIndex;
    currentLevelIndex = currentLevelIndex - 1;
    co_await LoadCurrentScene();
    onSceneLoad.Invoke(SceneTransitionType::Previous);
}

engine::Task SceneController::LoadCurrentScene() {
    const int buildIndex = BuildIndexOf(currentLevelIndex);
    auto op = buildIndex < 0
                  ? nullptr
                  : engine::Engine::Current().scenes().LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
    if (op) co_await *op;
    onSceneLoad.Invoke(SceneTransitionType::Current);
    // Written only once the new map is there: quitting during the load keeps the old map.
    SaveLevelToDisk();
}

engine::Task SceneController::UnloadPreviousScene() {
    auto& scenes = engine::Engine::Current().scenes();
    const int buildIndex = BuildIndexOf(previousLevelIndex);
    engine::Scene* scene = buildIndex < 0 ? nullptr : scenes.GetSceneByBuildIndex(buildIndex);
    if (!scene) {
        engine::Log::Warning("map " + std::to_string(previousLevelIndex) + " is not loaded; nothing to unload");
        co_return;
    }
    auto op = scenes.UnloadSceneAsync(scene);
    if (op) co_await *op;
}

void SceneController::ResetStatics() {
    playableSceneIndexes.clear();
    currentLevelIndex = 0;
    previousLevelIndex = 0;
    onSceneLoad.Clear();
}

} // namespace Mirel::Managers
