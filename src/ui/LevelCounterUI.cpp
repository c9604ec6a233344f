/*
 * Puts the one-based number of the current map on the HUD label. It is on the custom-start list
 * only while enabled, and those calls are what refresh the text.
 */
#include "ui/LevelCounterUI.h"

#include "frame/SceneController.h"
#include "frame/Strings.h"
#include "platform/ui/Text.h"

namespace Mirel::UI {

std::string LevelCounterUI::CounterText(int mapIndex) { return Strings::Format("Map {0}", {std::to_string(mapIndex + 1)}); }

void LevelCounterUI::OnEnable() { ICustomStartUser::SubscribeToList(this); }

void LevelCounterUI::OnDisable() { ICustomStartUser::UnsubscribeFromList(this); }

void LevelCounterUI::CustomStart() {
    if (currentLevelText) currentLevelText->text = CounterText(Managers::SceneController::currentLevelIndex);
}

} // namespace Mirel::UI
