/*
 * Decides after each custom start whether a map lies in this button's direction, and starts the
 * switch on a click.
 */
#include "ui/UI_TransitionButton.h"

#include "frame/AdditiveSceneController.h"
#include "frame/SceneController.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"

using Mirel::Managers::SceneController;

void UI_TransitionButton::Awake() {
    asc = engine::Engine::Current().FindFirst<AdditiveSceneController>();
    // A button set beforehand is kept; the search fills in a missing one.
    if (!button) button = GetComponentInChildren<engine::Button>(true);
}

void UI_TransitionButton::OnEnable() {
    if (button) clickHandler_ = button->onClick.Add([this] { DoTransition(); });
    SubscribeToList(this);
}

void UI_TransitionButton::OnDisable() {
    if (button && clickHandler_) button->onClick.Remove(clickHandler_);
    clickHandler_ = 0;
    UnsubscribeFromList(this);
}

void UI_TransitionButton::CustomStart() {
    if (button) button->gameObject().SetActive(ToggleButton());
}

bool UI_TransitionButton::ToggleButton() const {
    switch (transitionType) {
    case SceneTransitionType::Previous: return SceneController::currentLevelIndex != 0;
    // With the current index 1 and 2 maps unlocked, 2 < 2 fails and the button hides.
    case SceneTransitionType::Next: return asc && SceneController::currentLevelIndex + 1 < asc->UnlockedMapCount();
    case SceneTransitionType::Current: break;
    }
    return false;
}

void UI_TransitionButton::DoTransition() {
    // A switch that SetScene refuses leaves the button up for another click.
    if (asc && asc->SetScene(transitionType) && button) button->gameObject().SetActive(false);
}
