#pragma once
// An on/off switch (the vibration setting). A click flips it; SetIsOn and clicks raise
// onValueChanged(newValue) only when the value actually changes; SetIsOnWithoutNotify changes it
// silently (for a switch that shows a stored choice). A listener that throws is logged.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    explicit Toggle(bool initiallyOn = true) : isOn_(initiallyOn) {}

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // Flips the value, notifying; nothing while not interactable.
    void Click() override;

private:
    bool isOn_;
};

} // namespace engine
