#include "frame/MenuCanvasManager.h"

#include "frame/GameManager.h"
#include "frame/Helpers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

void MenuCanvasManager::Update() {
    // A press on a control (the vibration switch, an upgrade) belongs to that control.
    if (!engine::Input::GetMouseButtonDown(0) || Helpers::IsOverUI()) return;
    Mirel::Managers::GameManager::GameStart();
    DeactivateParent();
}

void MenuCanvasManager::DeactivateParent() { gameObject().SetActive(false); }
