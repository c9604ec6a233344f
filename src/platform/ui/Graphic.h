#pragma once
// Base of the drawn interface elements (Image, Text): a colour and whether the event system's ray
// cast can hit it. Hiding an element is its enabled flag (SetEnabled) or its object's active flag.
// A graphic is hit only where it is shown: enabled, active in the hierarchy, under shown canvases.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Graphic* AsGraphic() override { return this; }
    Color color = Color::White();
    bool raycastTarget = true;

    // The RectTransform on the same object, or null (an element without one is never hit).
    RectTransform* rectTransform() const;
    // Enabled, active in the hierarchy, and every canvas above it shown (no canvas: shown).
    bool isShown() const;
};

} // namespace engine
