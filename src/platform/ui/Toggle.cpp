/*
 * Stores the new state before notifying, so listeners reading isOn() already see it.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    RunListeners("value-changed", [this, on] { onValueChanged.Invoke(on); });
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace engine
