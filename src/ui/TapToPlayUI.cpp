/*
 * Turns a click on its own object's button into the start of the game, then hides the start
 * canvas's object if one is set.
 */
#include "ui/TapToPlayUI.h"

#include "frame/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"

void TapToPlayUI::Awake() { tapButton = GetComponent<engine::Button>(); }

void TapToPlayUI::Start() {
    if (tapButton) tapButton->onClick.Add([self = engine::Ref<TapToPlayUI>(this)] {
        if (self) self->StartGame();
    });
}

void TapToPlayUI::StartGame() {
    Mirel::Managers::GameManager::GameStart();
    if (mainCanvas) mainCanvas->gameObject().SetActive(false);
}
