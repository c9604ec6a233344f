#pragma once
// A value from 0 to 1 that the player sets (the volume settings). A press lands where it is
// released: the value becomes how far along the slider's own rectangle that point lies. A
// press by name (the runner's `press`, which has no point) steps it up by a tenth and wraps from
// the top back to 0. SetValue and presses raise onValueChanged(newValue) only when the value
// changes; SetValueWithoutNotify shows a stored value silently. The optional fill is an element
// whose right edge follows the value (anchorMax.x = value), laid over the slider's track.

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    static constexpr float kPressStep = 0.1f;

    Event<float> onValueChanged;
    Ref<RectTransform> fill;

    float value() const { return value_; }
    // Clamped to 0..1; not-a-number is refused (nothing changes).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Click() override;
    void ClickAt(Vector2 screenPoint) override;

private:
    void ShowFill();

    float value_ = 0;
};

} // namespace engine
