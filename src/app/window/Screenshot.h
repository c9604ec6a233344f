#pragma once
// Writes what the window has just drawn (the back buffer, before it is shown) to a PNG file.

#include <string>

namespace app {

class Screenshot {
public:
    // The whole drawable area, `width` x `height` pixels; false with a reason in `error`.
    static bool WritePng(const std::string& file, int width, int height, std::string& error);
};

} // namespace app
