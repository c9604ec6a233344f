#include "app/window/Viewport.h"

#include <algorithm>

namespace app {

Viewport Viewport::Letterbox(int drawableWidth, int drawableHeight) {
    const int w = std::max(drawableWidth, 1);
    const int h = std::max(drawableHeight, 1);
    Viewport v;
    // Compare w/h with 9/16 in integers so an exact 9:16 window gets no one-pixel bar.
    if (static_cast<long long>(w) * kReferenceHeight > static_cast<long long>(h) * kReferenceWidth) {
        v.height = h;
        v.width = std::max(1, static_cast<int>(static_cast<long long>(h) * kReferenceWidth / kReferenceHeight));
    } else {
        v.width = w;
        v.height = std::max(1, static_cast<int>(static_cast<long long>(w) * kReferenceHeight / kReferenceWidth));
    }
    v.x = (w - v.width) / 2;
    v.y = (h - v.height) / 2;
    return v;
}

Viewport Viewport::Full(int drawableWidth, int drawableHeight) {
    return {0, 0, std::max(drawableWidth, 1), std::max(drawableHeight, 1)};
}

} // namespace app
