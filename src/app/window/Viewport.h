#pragma once
// The part of the window's drawable area the game is shown in, in pixels from the lower-left
// corner (OpenGL's convention): the largest 9:16 rectangle that fits, centred, with bars on the
// other sides, so the reference layout keeps its proportions however the window is resized.

namespace app {

struct Viewport {
    static constexpr int kReferenceWidth = 9;
    static constexpr int kReferenceHeight = 16;

    int x = 0, y = 0, width = 1, height = 1;

    static Viewport Letterbox(int drawableWidth, int drawableHeight);
};

} // namespace app
