#include "app/window/HudKeepOut.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"

namespace app {

namespace {
constexpr const char* kHudNumbers[] = {"LevelCounter", "Balance", "IncomePerSecond"};
constexpr float kMarginPoints = 6.0f;
} // namespace

void HudKeepOut::Collect(const Viewport& viewport, int drawableHeight, float pointsPerPixel) {
    boxes_.clear();
    for (const char* name : kHudNumbers) {
        const engine::Text* label = engine::UIRegistry::FindLabel(name);
        if (!label || !engine::UIRegistry::IsShown(*label) || !label->rectTransform()) continue;
        const engine::Rect r = label->rectTransform()->screenRect();
        const float left = static_cast<float>(viewport.x) + r.x;
        const float top = static_cast<float>(drawableHeight - (viewport.y + viewport.height)) +
                          static_cast<float>(viewport.height) - (r.y + r.height);
        boxes_.push_back({left * pointsPerPixel - kMarginPoints, top * pointsPerPixel - kMarginPoints,
                          (left + r.width) * pointsPerPixel + kMarginPoints, (top + r.height) * pointsPerPixel + kMarginPoints});
    }
}

bool HudKeepOut::Covers(float x, float y, float width, float height) const {
    for (const ImVec4& b : boxes_)
        if (x + width * 0.5f > b.x && x - width * 0.5f < b.z && y + height * 0.5f > b.y && y - height * 0.5f < b.w) return true;
    return false;
}

} // namespace app
