// Dear ImGui drawing of the interface model (background draw list).
#include "app/window/UiDrawer.h"

#include "app/window/SpriteMarks.h"
#include "app/window/TextOutline.h"
#include "app/window/UiFonts.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRegistry.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace app {
namespace {

// The tint a control that cannot be pressed gets, as phone interfaces dim disabled buttons; it
// stays opaque, so nothing behind it shows through.
constexpr float kDisabledShade = 0.7f;
constexpr float kDisabledAlpha = 1.0f;
constexpr float kHalfTurn = 3.14159265f;

// A disabled control loses most of its colour as well as its brightness, so it reads as
// "not now" rather than as a darker button.
constexpr float kDisabledGrey = 0.55f;

unsigned ToImColour(engine::Color c, bool dimmed) {
    if (dimmed) {
        const float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
        auto toward = [grey](float v) { return (v + (grey - v) * kDisabledGrey) * kDisabledShade; };
        c = {toward(c.r), toward(c.g), toward(c.b), c.a * kDisabledAlpha};
    }
    return ImGui::ColorConvertFloat4ToU32(ImVec4(engine::Clamp01(c.r), engine::Clamp01(c.g), engine::Clamp01(c.b),
                                                 engine::Clamp01(c.a)));
}
// Dimmed when the nearest control at or above the graphic cannot be pressed.
bool IsDimmed(const engine::Graphic& g) {
    for (const engine::Transform* t = &g.transform(); t; t = t->parent()) {
        if (auto* b = t->gameObject().GetComponent<engine::Button>()) return !b->IsInteractable();
        if (auto* s = t->gameObject().GetComponent<engine::Toggle>()) return !s->IsInteractable();
    }
    return false;
}

float HorizontalFactor(engine::TextAlignment a) {
    switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::LowerLeft: return 0.0f;
    case engine::TextAlignment::UpperRight:
    case engine::TextAlignment::MiddleRight:
    case engine::TextAlignment::LowerRight: return 1.0f;
    default: return 0.5f;
    }
}

float VerticalFactor(engine::TextAlignment a) {
    switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::UpperCenter:
    case engine::TextAlignment::UpperRight: return 0.0f;
    case engine::TextAlignment::LowerLeft:
    case engine::TextAlignment::LowerCenter:
    case engine::TextAlignment::LowerRight: return 1.0f;
    default: return 0.5f;
    }
}

// How far a ray from the centre of a rounded rectangle (half sides hx and hy, corner radius r)
// at `angle` runs before it leaves it.
float RoundedReach(float hx, float hy, float r, float angle) {
    const float ax = std::abs(std::cos(angle)), ay = std::abs(std::sin(angle));
    const float t = std::min(ax > 1e-6f ? hx / ax : FLT_MAX, ay > 1e-6f ? hy / ay : FLT_MAX);
    // By symmetry in the first quadrant; the straight sides end where the corners' circles begin.
    const float cx = hx - r, cy = hy - r;
    if (r <= 0 || ax * t <= cx || ay * t <= cy) return t;
    // Through the corner's circle about (cx, cy): the far root of |t d - c|^2 = r^2.
    const float b = ax * cx + ay * cy;
    const float c = cx * cx + cy * cy - r * r;
    return b + std::sqrt(std::max(b * b - c, 0.0f));
}

// A pie about the centre of a rounded image that ends on its rounded outline, so no part of it
// stands out past the corners. Filled as a fan from the centre, which reaches all of it.
void FillRoundedPie(ImDrawList& list, ImVec2 centre, float hx, float hy, float rounding, float start, float sweep,
                    unsigned colour) {
    constexpr int kStepsPerTurn = 96;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (2.0f * kHalfTurn) * kStepsPerTurn)));
    list.PathLineTo(centre);
    for (int i = 0; i <= steps; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float reach = RoundedReach(hx, hy, rounding, angle);
        list.PathLineTo(ImVec2(centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach));
    }
    list.PathFillConvex(colour);
}

unsigned Alpha(unsigned colour) { return (colour >> IM_COL32_A_SHIFT) & 0xFFu; }

unsigned Scaled(unsigned colour, float factor) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x * factor, c.y * factor, c.z * factor, c.w));
}

// Whether a text's colour is light enough to need a dark edge to read over a pale sky.
bool IsLight(unsigned colour) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
    return c.x * 0.3f + c.y * 0.59f + c.z * 0.11f > 0.55f;
}

// The control whose own graphic this is (its face), or null.
const engine::Selectable* OwnControl(const engine::Graphic& g) {
    if (auto* b = g.gameObject().GetComponent<engine::Button>()) return b;
    return nullptr;
}

// Pictures drawn as shapes of their own (arrows, marks): no face or shadow under them.
bool IsMark(const std::string& sprite) {
    return sprite.find("arrow") != std::string::npos || sprite == "badge" || sprite == "tick" || sprite == "hand" ||
           sprite.starts_with("vibration");
}

// Breaks `text` into the lines drawn: at its own line breaks and where a line passes `width`.
std::vector<std::string_view> WrapLines(ImFont& font, float size, std::string_view text, float width) {
    std::vector<std::string_view> lines;
    const float scale = size / font.FontSize;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const char* s = text.data() + start;
        const char* e = text.data() + end;
        do {
            const char* cut = width > 0 ? font.CalcWordWrapPositionA(scale, s, e, width) : e;
            if (cut == s && s < e) ++cut; // a word wider than the box still advances
            while (cut < e && (*cut & 0xC0) == 0x80) ++cut; // never inside a UTF-8 sequence
            lines.emplace_back(s, static_cast<std::size_t>(cut - s));
            s = cut;
            while (s < e && *s == ' ') ++s;
        } while (s < e);
        start = end + 1;
    }
    return lines;
}

} // namespace

UiDrawer::Box UiDrawer::ToBox(const engine::Rect& r) const {
    // Screen rectangles count from the viewport's lower-left corner, y up; ImGui from the
    // window's top-left corner, y down, in points.
    const float left = static_cast<float>(viewport_.x) + r.x;
    const float viewportTop = static_cast<float>(drawableHeight_ - (viewport_.y + viewport_.height));
    const float top = viewportTop + static_cast<float>(viewport_.height) - (r.y + r.height);
    return {left * pointsPerPixel_, top * pointsPerPixel_, (left + r.width) * pointsPerPixel_,
            (top + r.height) * pointsPerPixel_};
}

void UiDrawer::Draw(const Viewport& viewport, int drawableHeight, float pointsPerPixel, const FramedView& view) {
    viewport_ = viewport;
    view_ = view;
    drawableHeight_ = drawableHeight;
    pointsPerPixel_ = pointsPerPixel;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    labels_.Draw(list, fonts_, {viewport_, drawableHeight_, pointsPerPixel_}, view_);
    for (engine::Graphic* g : engine::UIRegistry::DrawOrder()) {
        engine::RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const Box box = ToBox(rt->screenRect());
        const unsigned colour = ToImColour(g->color, IsDimmed(*g));
        auto* image = dynamic_cast<engine::Image*>(g);
        const engine::Selectable* control = image ? OwnControl(*g) : nullptr;
        if (control && !IsMark(image->sprite) && image->type != engine::ImageType::Filled) {
            const engine::EventSystem* events = engine::EventSystem::current();
            DrawButtonFace(list, *image, box, colour, events && events->IsHeldDown(control));
        } else if (image) {
            DrawImage(list, *image, box, colour);
        }
        else if (auto* text = dynamic_cast<engine::Text*>(g)) DrawText(list, *text, box, colour);
        // A switch whose picture the game swaps shows its state by that; a plain one gets a knob.
        if (auto* toggle = g->gameObject().GetComponent<engine::Toggle>(); toggle && image && image->sprite.empty())
            DrawToggleKnob(list, toggle->isOn(), box);
    }
}

void UiDrawer::DrawImage(ImDrawList& list, const engine::Image& image, const Box& b, unsigned colour) {
    const ImVec2 min(b.left, b.top), max(b.right, b.bottom);
    const float rounding = image.sprite.empty() ? 0.0f : std::min(b.right - b.left, b.bottom - b.top) * 0.2f;
    const float fill = image.type == engine::ImageType::Filled ? image.fillAmount() : 1.0f;
    if (fill >= 1.0f) {
        SpriteMarks::Draw(list, image.sprite, min, max, colour);
        return;
    }
    if (fill <= 0.0f) return;
    const float w = b.right - b.left, h = b.bottom - b.top;
    using engine::FillMethod;
    switch (image.fillMethod) {
    case FillMethod::Horizontal:
        if (image.fillOrigin == 1) list.AddRectFilled(ImVec2(b.right - w * fill, b.top), max, colour, rounding);
        else list.AddRectFilled(min, ImVec2(b.left + w * fill, b.bottom), colour, rounding);
        return;
    case FillMethod::Vertical:
        if (image.fillOrigin == 1) list.AddRectFilled(min, ImVec2(b.right, b.top + h * fill), colour, rounding);
        else list.AddRectFilled(ImVec2(b.left, b.bottom - h * fill), max, colour, rounding);
        return;
    default: break;
    }
    // Radial fills: a pie about the centre (a corner for 90 degrees, an edge's middle for 180),
    // clipped to the image. Angles in ImGui run clockwise on screen from the +x axis.
    const float full = image.fillMethod == FillMethod::Radial90    ? kHalfTurn * 0.5f
                       : image.fillMethod == FillMethod::Radial180 ? kHalfTurn
                                                                   : kHalfTurn * 2.0f;
    ImVec2 centre((b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f);
    if (image.fillMethod == FillMethod::Radial90) centre = ImVec2(b.left, b.bottom);
    if (image.fillMethod == FillMethod::Radial180) centre = ImVec2(centre.x, b.bottom);
    // Origin 0 starts at the bottom, then right, top, left for the full circle; up for the others.
    const float starts[4] = {kHalfTurn * 0.5f, 0.0f, -kHalfTurn * 0.5f, kHalfTurn};
    const float start = image.fillMethod == FillMethod::Radial360 ? starts[std::clamp(image.fillOrigin, 0, 3)]
                        : image.fillMethod == FillMethod::Radial180 ? kHalfTurn
                                                                    : -kHalfTurn * 0.5f;
    const float sweep = full * fill * (image.fillClockwise ? 1.0f : -1.0f);
    if (rounding > 0 && image.fillMethod == FillMethod::Radial360)
        return FillRoundedPie(list, centre, w * 0.5f, h * 0.5f, rounding, start, sweep, colour);
    const float radius = std::sqrt(w * w + h * h);
    list.PushClipRect(min, max, true);
    list.PathLineTo(centre);
    list.PathArcTo(centre, radius, start, start + sweep, 48);
    list.PathFillConvex(colour);
    list.PopClipRect();
}

// Every button: rounded, lifted off what is under it by a shadow, lit from above; held down it
// sinks onto its shadow and darkens.
void UiDrawer::DrawButtonFace(ImDrawList& list, const engine::Image& image, const Box& b, unsigned colour, bool pressed) {
    const float w = b.right - b.left, h = b.bottom - b.top;
    const float rounding = std::min(w, h) * 0.22f;
    const float lift = std::clamp(h * 0.06f, 2.0f, 8.0f) * pointsPerPixel_;
    const float alpha = static_cast<float>(Alpha(colour)) / 255.0f;
    const float sink = pressed ? lift * 0.7f : 0.0f;
    const ImVec2 min(b.left, b.top + sink), max(b.right, b.bottom + sink);
    list.AddRectFilled(ImVec2(b.left, b.top + lift), ImVec2(b.right, b.bottom + lift),
                       IM_COL32(0, 0, 0, static_cast<int>(90 * alpha)), rounding);
    const unsigned face = pressed ? Scaled(colour, 0.82f) : colour;
    if (!image.sprite.empty()) {
        SpriteMarks::Draw(list, image.sprite, min, max, face);
        return;
    }
    list.AddRectFilled(min, max, face, rounding);
    list.AddRectFilled(min, ImVec2(max.x, min.y + h * 0.46f), IM_COL32(255, 255, 255, static_cast<int>(40 * alpha)),
                       rounding, ImDrawFlags_RoundCornersTop);
    list.AddRectFilled(ImVec2(min.x, max.y - h * 0.12f), max, IM_COL32(0, 0, 0, static_cast<int>(36 * alpha)), rounding,
                       ImDrawFlags_RoundCornersBottom);
}

void UiDrawer::DrawText(ImDrawList& list, const engine::Text& text, const Box& b, unsigned colour) {
    if (!fonts_.label() || text.Drawn().empty()) return;
    const engine::RectTransform* rt = text.rectTransform();
    const engine::Vector2 units = rt->rectSize();
    // Points per reference unit, including every scale above (the balance's pulse grows its text).
    const float perUnit = units.y > 0 ? (b.bottom - b.top) / units.y : 1.0f;
    const float size = static_cast<float>(text.fontSize) * perUnit;
    if (size < 1.0f) return;
    ImFont* font = fonts_.LabelFor(size / pointsPerPixel_);
    const float width = b.right - b.left;
    const auto lines = WrapLines(*font, size, text.Drawn(), width);
    const float lineHeight = size;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = b.top + (b.bottom - b.top - blockHeight) * VerticalFactor(text.alignment);
    const float hx = HorizontalFactor(text.alignment);
    // Light letters get a dark edge, so they read on every sky and every button.
    const float edge = IsLight(colour) ? std::max(1.0f, size * 0.06f) : 0.0f;
    const unsigned edgeColour = IM_COL32(20, 14, 10, static_cast<int>(static_cast<float>(Alpha(colour)) * 0.7f));
    for (std::string_view line : lines) {
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size());
        const float x = b.left + (width - extent.x) * hx;
        const ImVec2 at(std::round(x), std::round(y));
        if (text.outline > 0) {
            TextOutline::Draw(list, *font, size, at, line, size * text.outline, colour);
        } else if (edge > 0) {
            const float d = std::round(edge);
            for (const ImVec2 o : {ImVec2(-d, 0), ImVec2(d, 0), ImVec2(0, -d), ImVec2(d, d)})
                list.AddText(font, size, ImVec2(at.x + o.x, at.y + o.y), edgeColour, line.data(), line.data() + line.size());
        }
        list.AddText(font, size, at, colour, line.data(), line.data() + line.size());
        y += lineHeight;
    }
}

void UiDrawer::DrawToggleKnob(ImDrawList& list, bool on, const Box& b) {
    const float h = b.bottom - b.top;
    const float radius = h * 0.35f;
    const float cx = on ? b.right - h * 0.5f : b.left + h * 0.5f;
    const unsigned knob = on ? IM_COL32(255, 255, 255, 255) : IM_COL32(200, 200, 200, 255);
    list.AddCircleFilled(ImVec2(cx, (b.top + b.bottom) * 0.5f), radius, knob, 32);
}

} // namespace app
