/*
 * Shows the win or lose panel when the game manager raises the matching event, and locks a button
 * once it is clicked. The button listeners are added once in Awake, while the event subscriptions
 * last from OnEnable to OnDisable.
 */
#include "ui/LevelTransitionUI.h"

#include "frame/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"

namespace Mirel::UI {

using Managers::GameManager;

void LevelTransitionUI::Awake() {
    // The listeners hold a Ref and test it at each click, so a click after this component is gone
    // does nothing.
    const engine::Ref<LevelTransitionUI> self(this);
    if (nextButton) nextButton->onClick.Add([self] {
        if (self) self->NextLevel();
    });
    if (retryButton) retryButton->onClick.Add([self] {
        if (self) self->Retry();
    });
}

void LevelTransitionUI::OnEnable() {
    // These capture a bare this, so OnDisable has to drop them before the component goes away.
    successSubscription = GameManager::onLevelSuccess.Subscribe([this] { ShowWinUI(); });
    failSubscription = GameManager::onLevelFail.Subscribe([this] { ShowLoseUI(); });
}

void LevelTransitionUI::OnDisable() {
    successSubscription.Reset();
    failSubscription.Reset();
}

void LevelTransitionUI::NextLevel() {
    if (nextButton) nextButton->interactable = false;
}

void LevelTransitionUI::Retry() {
    if (retryButton) retryButton->interactable = false;
}

void LevelTransitionUI::ShowWinUI() {
    if (winPanel) winPanel->SetActive(true);
}

// Also false while a parent of the panel is inactive.
bool LevelTransitionUI::IsWinShown() const { return winPanel && winPanel->activeInHierarchy(); }

void LevelTransitionUI::ShowLoseUI() {
    if (losePanel) losePanel->SetActive(true);
}

} // namespace Mirel::UI
