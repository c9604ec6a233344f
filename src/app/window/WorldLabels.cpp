#include "app/window/WorldLabels.h"

#include "app/window/TextOutline.h"
#include "app/window/UiFonts.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace app {
namespace {

// World units per fontSize point of a world-space label.
constexpr float kWorldUnitsPerPoint = 0.015f;
// Pixels of the smallest pop-up text a player can read at a glance.
constexpr float kSmallestReadable = 13.0f;

ImVec2 ToPoints(const WorldLabels::Screen& s, float x, float yUp) {
    const float top = static_cast<float>(s.drawableHeight - (s.viewport.y + s.viewport.height));
    return {(static_cast<float>(s.viewport.x) + x) * s.pointsPerPixel,
            (top + static_cast<float>(s.viewport.height) - yUp) * s.pointsPerPixel};
}

// The board's area in ImGui points, or the whole screen when the game names none.
ImVec4 Bounds(const WorldLabels::Screen& s, const FramedView& view) {
    const engine::Rect r = view.area.value_or(
        engine::Rect{0, 0, static_cast<float>(s.viewport.width), static_cast<float>(s.viewport.height)});
    const ImVec2 a = ToPoints(s, r.x, r.y + r.height), b = ToPoints(s, r.x + r.width, r.y);
    return {a.x, a.y, b.x, b.y};
}

bool Overlaps(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    return std::fabs(ax - bx) * 2 < aw + bw && std::fabs(ay - by) * 2 < ah + bh;
}
} // namespace

void WorldLabels::Draw(ImDrawList& list, const UiFonts& fonts, const Screen& screen, const FramedView& view) {
    if (!engine::Engine::HasCurrent() || !fonts.label()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const engine::CameraPose& pose = view.pose;
    const engine::Vector2 size{static_cast<float>(screen.viewport.width), static_cast<float>(screen.viewport.height)};
    const float pixelsPerUnit = size.y / (2.0f * std::tan(pose.fieldOfView * 0.5f * engine::kDeg2Rad));
    labels_.clear();
    for (engine::Text* text : engine::Engine::Current().FindAll<engine::Text>()) {
        if (text->text.empty() || !text->isActiveAndEnabled() || engine::Canvas::FindCanvasOf(text->gameObject()))
            continue;
        const engine::Transform& t = text->transform();
        engine::Vector3 at = engine::Camera::WorldToScreenPoint(pose, size, t.position());
        if (at.z <= camera->nearClipPlane) continue;
        at.x += view.ndcShift.x * size.x * 0.5f;
        at.y += view.ndcShift.y * size.y * 0.5f;
        const float worldHeight = static_cast<float>(text->fontSize) * kWorldUnitsPerPoint * std::fabs(t.lossyScale().y);
        const float natural = worldHeight * pixelsPerUnit / at.z * screen.pointsPerPixel;
        if (natural < 2.0f) continue;
        // Never smaller than a readable size; merging keeps the larger labels from piling up.
        const float points = std::max(natural, kSmallestReadable * screen.pointsPerPixel);
        ImFont* font = fonts.LabelFor(points / screen.pointsPerPixel);
        const ImVec2 extent = font->CalcTextSizeA(points, FLT_MAX, 0.0f, text->text.data(), text->text.data() + text->text.size());
        const ImVec2 centre = ToPoints(screen, at.x, at.y);
        labels_.push_back({centre.x, centre.y, extent.x, extent.y, points, engine::Clamp01(text->color.a),
                           ImGui::ColorConvertFloat4ToU32(ImVec4(text->color.r, text->color.g, text->color.b,
                                                                 engine::Clamp01(text->color.a))),
                           &text->text, 1});
    }
    // The freshest (most opaque) first, so a new pop-up is the one that stays in view.
    std::stable_sort(labels_.begin(), labels_.end(), [](const Label& a, const Label& b) { return a.alpha > b.alpha; });
    std::vector<Label*>& kept = kept_;
    kept.clear();
    for (Label& l : labels_) {
        Label* onto = nullptr;
        for (Label* k : kept)
            if (*k->text == *l.text && Overlaps(l.x, l.y, l.width, l.height, k->x, k->y, k->width, k->height)) {
                onto = k;
                break;
            }
        if (onto) ++onto->merged;
        else kept.push_back(&l);
    }
    const ImVec4 clip = Bounds(screen, view);
    keepOut_.Collect(screen.viewport, screen.drawableHeight, screen.pointsPerPixel);
    list.PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w), true);
    for (const Label* l : kept) {
        const std::string* shown = l->text;
        if (l->merged > 1) {
            scratch_ = *l->text + " \xC3\x97" + std::to_string(l->merged);
            shown = &scratch_;
        }
        // What lands together pays together: the label grows with the amount it stands for.
        const float size = l->size * (1.0f + 0.18f * std::log2(static_cast<float>(std::min(l->merged, 16))));
        ImFont* font = fonts.LabelFor(size / screen.pointsPerPixel);
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, shown->data(), shown->data() + shown->size());
        if (keepOut_.Covers(l->x, l->y, extent.x, extent.y)) continue;
        const ImVec2 origin(std::round(l->x - extent.x * 0.5f), std::round(l->y - extent.y * 0.5f));
        const std::string_view line(*shown);
        TextOutline::Draw(list, *font, size, origin, line, std::max(1.0f, size * 0.07f), l->colour);
        list.AddText(font, size, origin, l->colour, shown->data(), shown->data() + shown->size());
    }
    list.PopClipRect();
}

} // namespace app
