#include "frame/AdditiveSceneController.h"

#include "frame/CustomHookRegistry.h"
#include "frame/GameManager.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "frame/ICustomUpdateUser.h"
#include "frame/SceneController.h"
#include "platform/render/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <string>

using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;

const CustomUserList<ICustomAwakeUser>& AdditiveSceneController::CustomAwakeUsers() {
    return CustomHookRegistry::AwakeUsers();
}
const CustomUserList<ICustomStartUser>& AdditiveSceneController::CustomStartUsers() {
    return CustomHookRegistry::StartUsers();
}
const CustomUserList<ICustomDisableUser>& AdditiveSceneController::CustomDisableUsers() {
    return CustomHookRegistry::DisableUsers();
}
const CustomUserList<ICustomUpdateUser>& AdditiveSceneController::CustomUpdateUsers() {
    return CustomHookRegistry::UpdateUsers();
}

// --- lifecycle dispatch ---------------------------------------------------------------------

void AdditiveSceneController::Awake() {
    brain = engine::Engine::Current().FindFirst<engine::CameraBrain>();
    SceneController::InitiateThisClass();
    GetMapInfoLevelFromDisk();
    SceneController::KeepWithinUnlocked(unlockedMapCount_);
    // Every read of FirstTimeLoad starts a load, so it is read exactly once.
    firstTimeLoadOp = SceneController::FirstTimeLoad();
}

void AdditiveSceneController::Start() { StartTask(WaitForFirstLoad()); }

void AdditiveSceneController::Update() {
    if (currentUpdateAction) currentUpdateAction();
}

engine::Task AdditiveSceneController::WaitForFirstLoad() {
    while (firstTimeLoadOp && !firstTimeLoadOp->isDone) co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    firstLoadEnded_ = true;
    ResumeCustomHooks();
}

void AdditiveSceneController::InvokeAllCustomAwakeMethods() {
    CustomHookRegistry::AwakeUsers().Walk("CustomAwake", [](ICustomAwakeUser& u) { u.CustomAwake(); });
}
void AdditiveSceneController::InvokeAllCustomStartMethods() {
    CustomHookRegistry::StartUsers().Walk("CustomStart", [](ICustomStartUser& u) { u.CustomStart(); });
}
void AdditiveSceneController::InvokeAllCustomDisableMethods() {
    CustomHookRegistry::DisableUsers().Walk("CustomDisable", [](ICustomDisableUser& u) { u.CustomDisable(); });
}
void AdditiveSceneController::InvokeAllCustomUpdateMethods() {
    CustomHookRegistry::UpdateUsers().Walk("CustomUpdate", [](ICustomUpdateUser& u) { u.CustomUpdate(); });
}

void AdditiveSceneController::SuspendCustomUpdates() { currentUpdateAction = nullptr; }

void AdditiveSceneController::ResumeCustomHooks() {
    InvokeAllCustomAwakeMethods();
    InvokeAllCustomStartMethods();
    currentUpdateAction = [this] { InvokeAllCustomUpdateMethods(); };
}

// --- map switches ---------------------------------------------------------------------------

bool AdditiveSceneController::SetScene(SceneTransitionType type) {
    if (type == SceneTransitionType::Next && SceneController::currentLevelIndex + 1 >= unlockedMapCount_) return false;
    if (!canBlend || switchInProgress_ || !firstLoadEnded_) return false;
    SceneTransitionData data = SceneController::GetSceneTransitionData(type);
    if (!data.canLoad) return false;
    // An inactive controller could not run the switch's task.
    if (!gameObject().activeInHierarchy()) return false;
    switchInProgress_ = true;
    (void)StartTask(StartBlendTransition(std::move(data.transition)));
    return true;
}

engine::Task AdditiveSceneController::StartBlendTransition(engine::Task sceneTransition) {
    SuspendCustomUpdates();
    InvokeAllCustomDisableMethods();
    co_await sceneTransition;
    canBlend = false;
    // Read now: the blend towards the new map's cameras has just begun.
    co_await engine::Seconds{BlendTime()};
    co_await EndBlendTransition();
}

engine::Task AdditiveSceneController::EndBlendTransition() {
    co_await SceneController::UnloadPreviousScene();
    canBlend = true;
    switchInProgress_ = false;
    ResumeCustomHooks();
}

float AdditiveSceneController::BlendTime() const { return brain ? brain->DefaultBlendTime() : 0.0f; }

void AdditiveSceneController::OpenNextMap() {
    // Raised while the old map is still current, so the completed level is the one being left.
    GameManager::NextLevelUnlocked();
    unlockedMapCount_ = unlockedMapCount_ + 1;
    (void)SetScene(SceneTransitionType::Next);
    SaveMapInfoToDisk();
}

void AdditiveSceneController::GetMapInfoLevelFromDisk() {
    engine::Prefs* prefs = engine::Services::prefs;
    unlockedMapCount_ = prefs ? prefs->GetInt(unlockedMapCountKey, 1) : 1;
    if (unlockedMapCount_ < 1) {
        // The first map is always owned; a smaller count can only come from a damaged store.
        engine::Log::Warning("stored unlockedMapCountKey " + std::to_string(unlockedMapCount_) + " is below 1; using 1");
        unlockedMapCount_ = 1;
    }
    // Not more maps than the build holds: a larger count would offer maps that are not there.
    const int maps = SceneController::MapCount();
    if (maps > 0 && unlockedMapCount_ > maps) {
        engine::Log::Warning("stored unlockedMapCountKey " + std::to_string(unlockedMapCount_) + " is beyond the " +
                             std::to_string(maps) + " maps of this build; using " + std::to_string(maps));
        unlockedMapCount_ = maps;
    }
}

void AdditiveSceneController::SaveMapInfoToDisk() {
    if (engine::Services::prefs) engine::Services::prefs->SetInt(unlockedMapCountKey, unlockedMapCount_);
}
