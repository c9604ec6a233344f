#pragma once
// Shows where each tap landed: a ring that grows and fades over a third of a second at every
// pointer press the game saw this frame (mouse, touch or the scripted pointer), drawn over the
// interface. Only the window has it; the game neither knows nor cares.

#include <vector>

struct ImDrawList;

namespace app {

class TapRipples {
public:
    // After each game frame: notes this frame's presses (screen pixels, y up) and ages the rings.
    void Update(float dt);
    // pointsPerPixel and drawableHeight turn screen pixels into ImGui points.
    void Draw(ImDrawList& list, float pointsPerPixel, int drawableHeight) const;

private:
    struct Ring {
        float x, y, age;
    };
    std::vector<Ring> rings_;
};

} // namespace app
