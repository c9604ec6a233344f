/*
 * Checks interactability once per click, then invokes onClick from within RunListeners.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!IsInteractable()) return;
    RunListeners("click", [this] { onClick.Invoke(); });
}

} // namespace engine
