#pragma once
// The part of the window's drawable area the game is shown in, in pixels from the lower-left
// corner (OpenGL's convention). The game uses the whole window: its interface scales to any
// shape (the canvas matches width and height halfway) and the board view is fitted to it.
// Letterbox (the largest 9:16 rectangle, centred) is kept for callers that want a phone frame.

namespace app {

struct Viewport {
    static constexpr int kReferenceWidth = 9;
    static constexpr int kReferenceHeight = 16;

    int x = 0, y = 0, width = 1, height = 1;

    static Viewport Letterbox(int drawableWidth, int drawableHeight);
    static Viewport Full(int drawableWidth, int drawableHeight);
};

} // namespace app
