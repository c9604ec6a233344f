#pragma once
// The layout of an interface element, a component next to the object's Transform. Positions are
// in the parent's reference units: anchorMin/anchorMax are fractions of the parent rectangle,
// sizeDelta is the size beyond the anchored span, anchoredPosition places the pivot relative to
// the anchors' reference point, pivot is a fraction of the element's own rectangle. The scale is
// the Transform's localScale (x and y), applied around the pivot and inherited by children.
// Rotation is not used by the interface.
//
// The parent rectangle is the nearest RectTransform above (objects without one pass their
// parent's through), and the root canvas's full area at the top. The RectTransform on a root
// canvas's own object is ignored: that object always covers the screen. An element under no
// canvas is laid out as if under a canvas with the default settings.
//
// Screen positions are pixels from the lower-left corner, y up: position() and SetPosition() move
// the pivot there by changing anchoredPosition (so "put the element under the pointer" works on a
// screen-space canvas). The Transform's own position is not read for layout.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    RectTransform* AsRectTransform() override { return this; }
    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 anchoredPosition = {};
    Vector2 sizeDelta = {100, 100};

    // Shorthand for the common cases: stretch over the whole parent, or a fixed box at anchors.
    void StretchToParent();
    void SetBox(Vector2 anchor, Vector2 size, Vector2 position = {});

    // The element's unscaled size in its own units.
    Vector2 rectSize() const;
    // Its rectangle in reference units of the root canvas (after every scale above and its own).
    Rect canvasRect() const;
    // Its rectangle in screen pixels.
    Rect screenRect() const;

    // The pivot in screen pixels (z 0).
    Vector3 position() const;
    void SetPosition(Vector3 screenPixels);

    // While one is alive on this thread, the layout of each object is worked out once and kept:
    // for a walk over many elements under the same panels that changes no layout meanwhile (a ray
    // cast over the interface). Passes may nest; the outermost one ends the keeping.
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };
};

} // namespace engine
