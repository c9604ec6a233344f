#include "app/window/TapRipples.h"

#include "platform/core/Input.h"

#include <imgui.h>

#include <algorithm>

namespace app {
namespace {
constexpr float kLife = 0.35f;        // seconds
constexpr float kStartRadius = 10.0f; // pixels
constexpr float kEndRadius = 46.0f;
constexpr std::size_t kMostRings = 16;
} // namespace

void TapRipples::Update(float dt) {
    for (Ring& r : rings_) r.age += dt;
    rings_.erase(std::remove_if(rings_.begin(), rings_.end(), [](const Ring& r) { return r.age >= kLife; }), rings_.end());
    for (const engine::PointerEvent& e : engine::Input::frameEvents())
        if (e.type == engine::PointerEventType::Down && rings_.size() < kMostRings) rings_.push_back({e.position.x, e.position.y, 0});
}

void TapRipples::Draw(ImDrawList& list, float pointsPerPixel, int drawableHeight) const {
    for (const Ring& r : rings_) {
        const float t = r.age / kLife;
        const float radius = (kStartRadius + (kEndRadius - kStartRadius) * t) * pointsPerPixel;
        const ImVec2 centre(r.x * pointsPerPixel, (static_cast<float>(drawableHeight) - r.y) * pointsPerPixel);
        const auto alpha = static_cast<int>(220 * (1 - t));
        list.AddCircle(centre, radius, IM_COL32(255, 255, 255, alpha), 32, 4.0f * pointsPerPixel);
        list.AddCircle(centre, radius + 2 * pointsPerPixel, IM_COL32(0, 0, 0, alpha / 3), 32, 2.0f * pointsPerPixel);
    }
}

} // namespace app
