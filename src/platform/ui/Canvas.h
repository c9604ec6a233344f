#pragma once
// A canvas: the root of a piece of interface drawn over the 3D view (screen-space overlay). Its
// descendants with a RectTransform are laid out in reference units: the canvas is the reference
// resolution, 1080 x 1920, scaled to the screen by matching width and height (matchWidthOrHeight
// 0 follows the width, 1 the height, 0.5 the geometric mean of both), like a phone UI that keeps
// its proportions on any portrait screen.
//
// Whether a canvas is shown is its component's enabled flag (SetEnabled): a panel "is open while
// its canvas is enabled". A canvas inside another canvas is shown only while every canvas above
// it is shown too. Draw and ray-cast order: higher sortingOrder on top; a nested canvas sorts with
// its parent canvas unless overrideSorting is set; within one order, later in the hierarchy is
// drawn later, that is on top.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    Canvas* AsCanvas() override { return this; }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution = {1080, 1920};
    float matchWidthOrHeight = 0.5f;

    // The canvas with no canvas above it (this one, if it is a root canvas).
    const Canvas& rootCanvas() const;
    bool isRootCanvas() const;
    // The order this canvas is drawn with (its own, or inherited from the canvas above).
    int effectiveSortingOrder() const;
    // Screen pixels per reference unit for the current Screen size (root canvas settings).
    float scaleFactor() const;
    // The canvas area in reference units: origin at (0, 0), the screen divided by the scale factor.
    Rect canvasRect() const;
    // Shown: enabled, active in the hierarchy, and every canvas above it shown.
    bool isShown() const;

    // The nearest canvas on `go` or above it, or null.
    static Canvas* FindCanvasOf(const GameObject& go);
    // An element is shown when it is enabled, active, and every canvas above it is shown (an
    // element under no canvas counts as shown, which is what tests of bare controls need).
    static bool IsElementShown(const Component& element);
    static float ScaleFactorFor(float screenW, float screenH, Vector2 reference, float match);
};

} // namespace engine
