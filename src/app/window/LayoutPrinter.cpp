#include "app/window/LayoutPrinter.h"

#include "app/window/MeshLibrary.h"

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <string_view>

namespace app {

void LayoutPrinter::PrintIfChanged(const Viewport& viewport, int drawableWidth, int drawableHeight, int windowWidth,
                                   int windowHeight, double gameTime, const FramedView& view) {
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
    nlohmann::ordered_json caps = nlohmann::ordered_json::array();
    if (engine::Engine::HasCurrent()) {
        const engine::Vector2 screen{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
        const float pixelsPerUnit = screen.y / (2.0f * std::tan(view.pose.fieldOfView * 0.5f * engine::kDeg2Rad));
        for (engine::MeshRenderer* r : engine::Engine::Current().FindAll<engine::MeshRenderer>()) {
            const char* shape = MeshLibrary::ShapeOf(r->mesh);
            if (!r->isActiveAndEnabled() || !shape || std::string_view(shape) != "cap") continue;
            engine::Vector3 at = engine::Camera::WorldToScreenPoint(view.pose, screen, r->transform().position());
            if (at.z <= 0) continue;
            at.x += view.ndcShift.x * screen.x * 0.5f;
            at.y += view.ndcShift.y * screen.y * 0.5f;
            const double radius = std::fabs(r->transform().lossyScale().x * r->size.x) * 0.5 * pixelsPerUnit / at.z;
            caps.push_back({std::lround((viewport.x + at.x) * sx), std::lround((viewportTop + viewport.height - at.y) * sy),
                            std::lround(radius * sx)});
        }
    }
    std::string layout = objects.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                         caps.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (layout == last_) return;
    last_ = std::move(layout);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = std::round(gameTime * 1000.0) / 1000.0;
    line["window"] = {windowWidth, windowHeight};
    line["objects"] = std::move(objects);
    line["caps"] = std::move(caps);
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

} // namespace app
