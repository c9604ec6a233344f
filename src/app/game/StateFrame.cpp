/*
 * Writes the run's general facts straight into the root of the state rather than under an object
 * of their own, so another writer using one of these keys would overwrite them.
 */
#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "frame/AdditiveSceneController.h"
#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "frame/Strings.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace app {

void WriteFrameState(GameApp& app, StateJson& state) {
    state["time"] = engine::Time::time();
    state["map"] = Mirel::Managers::SceneController::CurrentMapIndex();
    // Null until the main scene has made its controller (the boot frames).
    if (auto* controller = app.Engine().FindFirst<AdditiveSceneController>())
        state["unlockedMaps"] = controller->UnlockedMapCount();
    else
        state["unlockedMaps"] = nullptr;
    // Read from static members, so these two need no scene object and are written in the boot
    // frames too.
    state["started"] = Mirel::Managers::GameManager::isGameStarted;
    state["language"] = Mirel::UI::Strings::Language();
}

} // namespace app
