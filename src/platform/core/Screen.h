#pragma once
// The size of the screen (the window's drawable area, or the headless runner's virtual phone) in
// pixels. The input source reports it and Input sets it at the start of every frame; before any
// source has spoken it is the reference size, 1080 x 1920, so layout works in tests without input.

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one, so layout never divides by zero.
    static void SetSize(int w, int h) {
        width_ = w < 1 ? 1 : w;
        height_ = h < 1 ? 1 : h;
    }
    static void ResetStatics() { SetSize(1080, 1920); }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

} // namespace engine
