#include "app/game/GameStateWriter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRegistry.h"

namespace app {

// The first element of a name wins, an active one before an inactive one, as for `press`.
void WriteInterfaceState(GameApp&, StateJson& state) {
    StateJson labels = StateJson::object();
    for (engine::Text* label : engine::UIRegistry::Labels()) {
        // A label under a closed canvas (a panel not open) is not on screen.
        if (!engine::UIRegistry::IsShown(*label)) continue;
        const std::string& name = label->gameObject().name();
        if (!labels.contains(name)) labels[name] = label->text;
    }
    StateJson buttons = StateJson::object();
    for (engine::Selectable* control : engine::UIRegistry::Controls(true)) {
        const std::string& name = control->gameObject().name();
        const bool active = engine::UIRegistry::IsShown(*control);
        if (buttons.contains(name) && (buttons[name]["active"] || !active)) continue;
        StateJson entry = {{"active", active}, {"interactable", control->interactable}};
        if (auto* toggle = dynamic_cast<engine::Toggle*>(control)) entry["on"] = toggle->isOn();
        if (auto* slider = dynamic_cast<engine::Slider*>(control)) entry["value"] = slider->value();
        buttons[name] = std::move(entry);
    }
    state["labels"] = std::move(labels);
    state["buttons"] = std::move(buttons);
}

} // namespace app
