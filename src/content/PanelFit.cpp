#include "content/PanelFit.h"

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace content {

void PanelFit::OnEnable() {
    seen_ = {};
    Fit();
}

// Every frame asks only whether the screen or the card has changed since the last fitting: the
// cards stand in the scene all game long, and a full fitting walks up to the canvas.
void PanelFit::Update() {
    const engine::RectTransform* rt = rect_.Get();
    if (!rt) {
        rect_ = GetComponent<engine::RectTransform>();
        if (!(rt = rect_.Get())) return;
    }
    const Seen now{engine::Screen::width(), engine::Screen::height(), rt->sizeDelta, rt->anchoredPosition};
    if (now == seen_) return;
    seen_ = now;
    Fit();
}

void PanelFit::Fit() {
    const auto* rt = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::FindCanvasOf(gameObject());
    if (!rt || !canvas) return;
    const engine::Rect area = canvas->rootCanvas().canvasRect();
    const engine::Vector2 size = rt->rectSize();
    if (size.x <= 0 || size.y <= 0) return;
    // The card stands at its anchored offset from the middle: the room is what lies on its nearer side.
    const float roomX = area.width * 0.5f - std::fabs(rt->anchoredPosition.x) - margin;
    const float roomY = area.height * 0.5f - std::fabs(rt->anchoredPosition.y) - margin;
    const float scale = std::clamp(std::min(roomX / (size.x * 0.5f), roomY / (size.y * 0.5f)), 0.05f, 1.0f);
    const engine::Vector3 now = transform().localScale;
    if (now.x != scale || now.y != scale) transform().localScale = engine::Vector3{scale, scale, 1.0f};
}

} // namespace content
