#pragma once
// Draws the labels that stand in the world (the money pop-ups over the board) under the
// interface, seen from the fitted board view. A late, boosted board cuts dozens of pieces a
// second and their pop-ups pile up on the same few spots; a label that would land on one already
// drawn with the same text is merged into it ("7.68AC ×3") instead of drawn on top, so the
// picture stays readable while the game pays exactly as before; a merged label grows with what
// it stands for, and every label has a dark rim. Labels are kept inside the board's area and off
// the HUD's numbers.

#include "app/window/BoardFraming.h"
#include "app/window/HudKeepOut.h"
#include "app/window/Viewport.h"

#include <string>
#include <vector>

struct ImDrawList;

namespace app {

class UiFonts;

class WorldLabels {
public:
    struct Screen {
        Viewport viewport;
        int drawableHeight = 1;
        float pointsPerPixel = 1;
    };

    void Draw(ImDrawList& list, const UiFonts& fonts, const Screen& screen, const FramedView& view);

private:
    struct Label {
        float x, y, width, height; // ImGui points, centre and extent
        float size, alpha;
        unsigned colour;
        const std::string* text;
        int merged;
    };
    std::vector<Label> labels_;
    std::vector<Label*> kept_; // kept between frames, so a steady frame allocates nothing
    std::string scratch_;
    HudKeepOut keepOut_;
};

} // namespace app
