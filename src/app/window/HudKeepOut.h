#pragma once
// The places over the board where the HUD's numbers stand (the map number, the balance, the
// income meter): a money pop-up that would land on one of them is not drawn, so the HUD is never
// covered. Read from the interface each frame, in ImGui points, with a small margin.

#include "app/window/Viewport.h"

#include <imgui.h>

#include <vector>

namespace app {

class HudKeepOut {
public:
    void Collect(const Viewport& viewport, int drawableHeight, float pointsPerPixel);
    // Whether a box (centre and extent, points) touches any of them.
    bool Covers(float x, float y, float width, float height) const;

private:
    std::vector<ImVec4> boxes_; // left, top, right, bottom
};

} // namespace app
