// Dear ImGui draw-list shapes for the named pictures.
#include "app/window/SpriteMarks.h"

#include "app/window/BoostPicture.h"

#include <imgui.h>

#include <algorithm>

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

} // namespace app
