#pragma once
// The window's --print-layout: where every shown element of the interface is on screen, so that
// a test can click an object where it really is and a layout check can read what is drawn. After
// a frame whose layout differs from the last one printed, it writes one JSON line:
//
//     {"time": 1.25, "window": [540, 960], "objects": {"TapToPlay": [x, y, w, h], ...}}
//
// "time" is game seconds; rectangles are whole window pixels from the window's top-left corner
// (x right, y down), the coordinates xdotool clicks in; "objects" holds every shown graphic
// under a canvas (buttons, toggles, labels, panels) by object name, in drawing order, the top
// one winning when two share a name. "caps" lists each cap on the board as the window draws it,
// [x, y, radius] in the same pixels, from the fitted board view. The money pop-ups are not in it.

#include "app/window/BoardFraming.h"
#include "app/window/Viewport.h"

#include <iosfwd>
#include <string>

namespace app {

class LayoutPrinter {
public:
    explicit LayoutPrinter(std::ostream& out) : out_(out) {}

    // `viewport` in drawable pixels; `windowWidth`/`windowHeight` in window pixels.
    void PrintIfChanged(const Viewport& viewport, int drawableWidth, int drawableHeight, int windowWidth,
                        int windowHeight, double gameTime, const FramedView& view);

private:
    std::ostream& out_;
    std::string last_;
};

} // namespace app
