#include "app/window/LayoutPrinter.h"

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/UIRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>

namespace app {

void LayoutPrinter::PrintIfChanged(const Viewport& viewport, int drawableWidth, int drawableHeight, int windowWidth,
                                   int windowHeight, double gameTime) {
    // Drawable pixels to window pixels (they differ on HiDPI screens).
    const double sx = drawableWidth > 0 ? static_cast<double>(windowWidth) / drawableWidth : 1.0;
    const double sy = drawableHeight > 0 ? static_cast<double>(windowHeight) / drawableHeight : 1.0;
    const double viewportTop = drawableHeight - (viewport.y + viewport.height);
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    for (engine::Graphic* g : engine::UIRegistry::DrawOrder()) {
        engine::RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        // Screen rectangles count from the viewport's lower-left corner, y up.
        const engine::Rect r = rt->screenRect();
        const double left = (viewport.x + r.x) * sx;
        const double top = (viewportTop + viewport.height - (r.y + r.height)) * sy;
        const double right = (viewport.x + r.x + r.width) * sx;
        const double bottom = (viewportTop + viewport.height - r.y) * sy;
        const long x = std::lround(left), y = std::lround(top);
        objects[g->gameObject().name()] = {x, y, std::lround(right) - x, std::lround(bottom) - y};
    }
    std::string layout = objects.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (layout == last_) return;
    last_ = std::move(layout);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = std::round(gameTime * 1000.0) / 1000.0;
    line["window"] = {windowWidth, windowHeight};
    line["objects"] = std::move(objects);
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

} // namespace app
