/*
 * Compares the panel's state with the card's on each Update and switches the card only when they
 * differ. The text is written once per map, when the card is due, and shownFor_ remembers for
 * which.
 */
#include "content/BoardCompleteLook.h"

#include "ui/UI_UpgradePanel.h"
#include "frame/SceneController.h"
#include "frame/Strings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

using Mirel::Managers::SceneController;

const char* BoardCompleteLook::TextFor(bool lastMap) {
    return lastMap ? "This is the last map, and every upgrade on it is at its maximum."
                   : "Every upgrade on this map is at its maximum.";
}

void BoardCompleteLook::Update() {
    const UI_UpgradePanel* panel = upgradePanel.Get();
    engine::GameObject* shown = card.Get();
    if (!panel || !shown) return;
    // From the moment the panel starts sliding away, so the card is there as it leaves.
    const bool complete = !panel->IsOpen() && panel->EveryUpgradeAtMax();
    if (shown->activeSelf() != complete) shown->SetActive(complete);
    const int map = SceneController::CurrentMapIndex();
    if (!complete || map == shownFor_) return;
    shownFor_ = map;
    // Map indexes start at 0, so with 7 maps index 6 is the last: 6 + 1 reaches the count.
    if (engine::Text* t = text.Get()) t->text = Mirel::UI::Strings::Text(TextFor(map + 1 >= SceneController::MapCount()));
}

} // namespace content
