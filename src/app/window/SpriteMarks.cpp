// Dear ImGui draw-list shapes for the named pictures.
#include "app/window/SpriteMarks.h"

#include "app/window/BoostPicture.h"
#include "platform/core/Math.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace app {

void SpriteMarks::Draw(ImDrawList& list, const std::string& sprite, const ImVec2& min, const ImVec2& max,
                       unsigned colour) {
    const float w = max.x - min.x, h = max.y - min.y;
    if (sprite.empty()) {
        list.AddRectFilled(min, max, colour);
        return;
    }
    if (sprite.find("arrow") != std::string::npos) {
        Arrow(list, sprite.find("right") != std::string::npos, min, max, colour);
        return;
    }
    if (sprite == "badge") {
        list.AddCircleFilled(ImVec2(min.x + w * 0.5f, min.y + h * 0.5f), std::min(w, h) * 0.5f, colour, 32);
        return;
    }
    if (sprite == "tick") {
        Tick(list, min, max, colour);
        return;
    }
    if (sprite == "hand") {
        list.AddCircleFilled(ImVec2(min.x + w * 0.5f, min.y + h * 0.5f), std::min(w, h) * 0.3f, colour, 32);
        return;
    }
    if (sprite == "card") return Card(list, min, max, colour);
    if (sprite == "title") return TitlePlate(list, min, max, colour);
    if (sprite == "missions" || sprite == "settings") {
        list.AddRectFilled(min, max, colour, std::min(w, h) * 0.2f);
        return Icon(list, sprite == "missions", min, max);
    }
    list.AddRectFilled(min, max, colour, std::min(w, h) * 0.2f);
    if (auto boost = BoostPicture::BoostOfSprite(sprite); !boost.empty()) {
        // A running boost's picture steps back behind its countdown.
        const unsigned alpha = (colour >> IM_COL32_A_SHIFT) & 0xFFu;
        const bool running = sprite.find(".Inactive") != std::string::npos;
        BoostPicture::Draw(list, boost, min, max, running ? alpha / 3 : alpha);
    }
    if (sprite.find("vibration") != std::string::npos) Phone(list, sprite.find("off") != std::string::npos, min, max);
}

void SpriteMarks::Arrow(ImDrawList& list, bool right, const ImVec2& min, const ImVec2& max, unsigned colour) {
    const float w = max.x - min.x, h = max.y - min.y;
    const float tipX = right ? max.x - w * 0.15f : min.x + w * 0.15f;
    const float backX = right ? min.x + w * 0.3f : max.x - w * 0.3f;
    const float thick = std::max(2.0f, std::min(w, h) * 0.14f);
    const ImVec2 points[3] = {ImVec2(backX, min.y + h * 0.15f), ImVec2(tipX, min.y + h * 0.5f),
                              ImVec2(backX, max.y - h * 0.15f)};
    list.AddPolyline(points, 3, colour, 0, thick);
}

void SpriteMarks::Tick(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour) {
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 points[3] = {ImVec2(min.x + w * 0.15f, min.y + h * 0.55f), ImVec2(min.x + w * 0.42f, min.y + h * 0.8f),
                              ImVec2(min.x + w * 0.85f, min.y + h * 0.22f)};
    list.AddPolyline(points, 3, colour, 0, std::max(2.0f, std::min(w, h) * 0.14f));
}

void SpriteMarks::Phone(ImDrawList& list, bool off, const ImVec2& min, const ImVec2& max) {
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.5f);
    const unsigned ink = IM_COL32(60, 60, 70, 255);
    const float thick = std::max(1.0f, w * 0.05f);
    list.AddRect(ImVec2(c.x - w * 0.16f, c.y - h * 0.3f), ImVec2(c.x + w * 0.16f, c.y + h * 0.3f), ink, w * 0.06f, 0, thick);
    for (float side : {-1.0f, 1.0f}) {
        const float x = c.x + side * w * 0.26f, x2 = c.x + side * w * 0.36f;
        list.AddLine(ImVec2(x, c.y - h * 0.15f), ImVec2(x, c.y + h * 0.15f), ink, thick);
        list.AddLine(ImVec2(x2, c.y - h * 0.1f), ImVec2(x2, c.y + h * 0.1f), ink, thick);
    }
    if (off)
        list.AddLine(ImVec2(min.x + w * 0.15f, max.y - h * 0.15f), ImVec2(max.x - w * 0.15f, min.y + h * 0.15f),
                     IM_COL32(210, 50, 50, 255), thick * 1.5f);
}

// A panel's card: a soft shadow of a few widening layers under a rounded face with a thin
// darker rim, so it stands off the board behind it.
void SpriteMarks::Card(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour) {
    const float rounding = std::min(max.x - min.x, max.y - min.y) * 0.05f + 8.0f;
    const unsigned alpha = (colour >> IM_COL32_A_SHIFT) & 0xFFu;
    for (int layer = 3; layer >= 1; --layer) {
        const float grow = 4.0f * static_cast<float>(layer);
        list.AddRectFilled(ImVec2(min.x - grow, min.y - grow * 0.5f), ImVec2(max.x + grow, max.y + grow * 1.5f),
                           IM_COL32(0, 0, 0, alpha * 30 / 255), rounding + grow);
    }
    list.AddRectFilled(min, max, colour, rounding);
    list.AddRect(min, max, IM_COL32(120, 90, 60, alpha * 110 / 255), rounding, 0, 2.0f);
}

// The name's plate: a rounded board in the plate's colour with a few wavy pasta strands pressed
// out across it, the die's holes along its top edge, and a shadow under it.
void SpriteMarks::TitlePlate(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour) {
    const float w = max.x - min.x, h = max.y - min.y;
    const float rounding = h * 0.22f;
    const unsigned alpha = (colour >> IM_COL32_A_SHIFT) & 0xFFu;
    list.AddRectFilled(ImVec2(min.x + 4, min.y + 10), ImVec2(max.x + 4, max.y + 12), IM_COL32(0, 0, 0, alpha * 70 / 255), rounding);
    list.AddRectFilled(min, max, colour, rounding);
    list.AddRect(ImVec2(min.x + 5, min.y + 5), ImVec2(max.x - 5, max.y - 5), IM_COL32(255, 220, 140, alpha * 150 / 255),
                 rounding - 4, 0, 3.0f);
    // Strands from the holes, waving down behind the letters.
    constexpr int kStrands = 7;
    for (int s = 0; s < kStrands; ++s) {
        const float x0 = min.x + w * (0.12f + 0.76f * static_cast<float>(s) / (kStrands - 1));
        constexpr int kSteps = 14;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const float wave = std::sin(t * 7.0f + static_cast<float>(s)) * w * 0.012f;
            list.PathLineTo(ImVec2(x0 + wave, min.y + h * (0.08f + 0.84f * t)));
        }
        list.PathStroke(IM_COL32(250, 205, 95, alpha * 60 / 255), 0, h * 0.07f);
        list.AddCircleFilled(ImVec2(x0, min.y + h * 0.08f), h * 0.045f, IM_COL32(40, 20, 14, alpha * 200 / 255), 16);
    }
}

// The pictures of the two corner buttons in their upper part, over the caption below: a
// clipboard of ticked lines (the missions) and a box with an arrow into it (the save).
void SpriteMarks::Icon(ImDrawList& list, bool missions, const ImVec2& min, const ImVec2& max) {
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.38f);
    const float s = std::min(w, h) * 0.24f;
    const unsigned ink = IM_COL32(255, 250, 235, 255), shade = IM_COL32(40, 25, 15, 120);
    if (missions) {
        list.AddRectFilled(ImVec2(c.x - s + 2, c.y - s + 3), ImVec2(c.x + s + 2, c.y + s + 3), shade, s * 0.2f);
        list.AddRectFilled(ImVec2(c.x - s, c.y - s), ImVec2(c.x + s, c.y + s), ink, s * 0.2f);
        list.AddRectFilled(ImVec2(c.x - s * 0.45f, c.y - s * 1.15f), ImVec2(c.x + s * 0.45f, c.y - s * 0.8f),
                           IM_COL32(120, 80, 40, 255), s * 0.1f);
        for (int row = 0; row < 3; ++row) {
            const float y = c.y - s * 0.45f + s * 0.45f * static_cast<float>(row);
            list.AddLine(ImVec2(c.x - s * 0.7f, y), ImVec2(c.x - s * 0.5f, y + s * 0.15f), IM_COL32(40, 160, 80, 255), 2.5f);
            list.AddLine(ImVec2(c.x - s * 0.5f, y + s * 0.15f), ImVec2(c.x - s * 0.25f, y - s * 0.15f),
                         IM_COL32(40, 160, 80, 255), 2.5f);
            list.AddLine(ImVec2(c.x - s * 0.1f, y), ImVec2(c.x + s * 0.7f, y), IM_COL32(120, 100, 80, 255), 2.0f);
        }
        return;
    }
    // A gear: sound, language, motion and the save are all set behind it.
    constexpr int kTeeth = 8;
    const float outer = s * 1.05f, inner = s * 0.78f, half = engine::kPi / kTeeth * 0.5f;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const float a = 2.0f * engine::kPi * static_cast<float>(tooth) / kTeeth;
        auto at = [&](float radius, float angle) {
            return ImVec2(c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius);
        };
        list.AddQuadFilled(at(inner, a - half * 1.3f), at(outer, a - half), at(outer, a + half),
                           at(inner, a + half * 1.3f), ink);
    }
    list.AddCircleFilled(c, inner, ink, 32);
    list.AddCircleFilled(c, s * 0.32f, IM_COL32(40, 120, 130, 255), 24);
}

} // namespace app
