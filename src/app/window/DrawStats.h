#pragma once
// Counts the window's OpenGL draw calls, so the frame benchmark can say how many a frame takes.
// Every place that issues a draw adds to it; the frame loop reads and clears it once per frame.

namespace app {

struct DrawStats {
    static inline int drawCalls = 0;
};

} // namespace app
