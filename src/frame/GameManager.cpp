#include "frame/GameManager.h"

#include "frame/SceneController.h"
#include "platform/IAttribution.h"
#include "platform/Services.h"
#include "platform/StaticResets.h"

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
    struct Milestone {
        int stage;
        const char* token;
    };
    static constexpr Milestone milestones[] = {
        {10, "t4qzra"}, {20, "h7lmxe"}, {30, "w2bsko"}, {40, "j8ycvn"}, {50, "f3pdul"}};
    for (const Milestone& m : milestones) {
        if (SceneController::UICurrentStageIndex() != m.stage) continue;
        if (engine::Services::attribution) engine::Services::attribution->TrackEvent(m.token);
        return;
    }
}

void GameManager::ResetStatics() {
    onLevelStart.Clear();
    onLevelOver.Clear();
    onLevelSuccess.Clear();
    onLevelFail.Clear();
    isGameStarted = false;
}

} // namespace Mirel::Managers
