#include "frame/GameManager.h"

#include "frame/GameManagerAttribution.h"
#include "frame/SceneController.h"
#include "platform/core/StaticResets.h"

namespace Mirel::Managers {

namespace {
const bool registered = engine::StaticResets::Add(&GameManager::ResetStatics);
}

void GameManager::GameStart() {
    isGameStarted = true;
    onLevelStart.Invoke();
}

void GameManager::GameFail() {
    onLevelOver.Invoke();
    onLevelFail.Invoke();
}

void GameManager::NextLevelUnlocked() {
    onLevelOver.Invoke();
    onLevelSuccess.Invoke();
}

void GameManager::AttributionEvents() {
    GameManagerAttribution::AttributionEvents(SceneController::UICurrentStageIndex());
}

void GameManager::ResetStatics() {
    onLevelStart.Clear();
    onLevelOver.Clear();
    onLevelSuccess.Clear();
    onLevelFail.Clear();
    isGameStarted = false;
}

} // namespace Mirel::Managers
