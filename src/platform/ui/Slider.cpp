/*
 * Sends presses and direct sets through SetValue, which stores the clamped value and moves the
 * fill before it notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a slider already at 1 notifies nobody.
    if (value_ == before) return;
    RunListeners("value-changed", [this] { onValueChanged.Invoke(value_); });
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    value_ = std::clamp(value, 0.0f, 1.0f);
    ShowFill();
}

void Slider::Click() {
    if (!IsInteractable()) return;
    // Rounded to whole tenths so that ten presses come back to where they began.
    const float next = std::round((value_ + kPressStep) * 10.0f) / 10.0f;
    // From 0.9 a press gives 1; from 1 it gives 1.1, which wraps to 0.
    SetValue(next > 1.0f + 1e-4f ? 0.0f : next);
}

void Slider::ClickAt(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        Click();
        return;
    }
    const Rect box = rect->screenRect();
    if (box.width <= 0) return;
    // A box starting at x 200 and 400 wide, released at 300, gives 0.25.
    SetValue((screenPoint.x - box.x) / box.width);
}

void Slider::ShowFill() {
    if (RectTransform* f = fill.Get()) f->anchorMax.x = value_;
}

} // namespace engine
