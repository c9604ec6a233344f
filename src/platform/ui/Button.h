#pragma once
// A push button. onClick's listeners run, in the order they were added, when a pointer goes down
// and up over it, when the headless runner presses it by name, or when a front end calls Click().
// A listener that throws is logged with the button's name; the frame goes on.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    // Runs the listeners; does nothing while the button is inactive, disabled or not interactable.
    void Click() override;
};

} // namespace engine
