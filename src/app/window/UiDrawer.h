#pragma once
// Draws the game's interface model over the 3D view with Dear ImGui's background draw list:
// every shown graphic in UIRegistry::DrawOrder, bottom first, at its RectTransform's screen
// rectangle. Images are rectangles of their colour, or the shapes of SpriteMarks for the
// pictures they name; filled images draw only their fillAmount (horizontal, vertical or radial;
// the full-circle radial of a named, rounded image ends on its rounded outline);
// texts use the CJK label font at their size, wrapped to their rectangle and aligned in it; a
// toggle's own graphic gets its on/off knob unless the game shows the state by swapping its
// picture; controls that cannot be pressed are drawn dimmed. Nothing here takes input: presses
// reach the controls through Input and the event system, as in the headless runner.
//
// Texts under no canvas are world-space labels (the money pop-ups): drawn first, under the
// interface, centred where the main camera sees their object, fontSize × 0.015 world units tall
// times their object's scale, so a pop-up that shrinks or flies away gets smaller on screen.

#include "app/window/BoardFraming.h"
#include "app/window/Viewport.h"
#include "app/window/WorldLabels.h"

struct ImDrawList;
struct ImVec2;

namespace engine {
class Graphic;
class Image;
class Text;
struct Rect;
} // namespace engine

namespace app {

class UiFonts;

class UiDrawer {
public:
    explicit UiDrawer(const UiFonts& fonts) : fonts_(fonts) {}

    // `viewport` in drawable pixels, `drawableHeight` the whole drawable's height, and
    // `pointsPerPixel` ImGui's display points per drawable pixel (below 1 on HiDPI screens).
    void Draw(const Viewport& viewport, int drawableHeight, float pointsPerPixel, const FramedView& view);

private:
    struct Box {
        float left, top, right, bottom; // ImGui points
    };
    Box ToBox(const engine::Rect& screenRect) const;
    void DrawImage(ImDrawList& list, const engine::Image& image, const Box& box, unsigned colour);
    void DrawButtonFace(ImDrawList& list, const engine::Image& image, const Box& box, unsigned colour, bool pressed);
    void DrawText(ImDrawList& list, const engine::Text& text, const Box& box, unsigned colour);
    void DrawToggleKnob(ImDrawList& list, bool on, const Box& box);

    const UiFonts& fonts_;
    Viewport viewport_;
    FramedView view_;
    WorldLabels labels_;
    int drawableHeight_ = 1;
    float pointsPerPixel_ = 1;
};

} // namespace app
