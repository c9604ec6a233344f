#pragma once
// Base of the controls a player can press (Button, Toggle). `interactable` is the game's switch
// (an upgrade the player cannot afford is not interactable); a control also needs to be active
// and enabled. Pointer presses reach a control through a raycast-target graphic on its object or
// below it (the event system looks up from the hit graphic to the nearest control).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <functional>
#include <string_view>

namespace engine {

class Selectable : public Component {
public:
    Selectable* AsSelectable() override { return this; }
    bool interactable = true;

    // Interactable, enabled, and its object active in the hierarchy.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    // What a completed press (down and up over it) does; nothing when not interactable.
    virtual void Click() = 0;
    // The same press released at a screen point (the pointer's); most controls ignore where.
    virtual void ClickAt(Vector2 screenPoint) {
        (void)screenPoint;
        Click();
    }

protected:
    // Runs the listeners of `what`; a throwing listener is logged with this control's name (the
    // remaining listeners of that call are skipped, the frame goes on).
    void RunListeners(std::string_view what, const std::function<void()>& invoke);
};

} // namespace engine
