// Dear ImGui draw-list pictures of the four boosts.
#include "app/window/BoostPicture.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace app {

// A square drawing area: points given in units of its side, from its top-left corner.
struct BoostPicture::Frame {
    ImVec2 origin;
    float side;
    unsigned alpha;
    ImVec2 At(float x, float y) const { return ImVec2(origin.x + x * side, origin.y + y * side); }
    float Len(float units) const { return units * side; }
    unsigned Colour(int r, int g, int b, int a = 255) const {
        return IM_COL32(r, g, b, static_cast<int>(static_cast<unsigned>(a) * alpha / 255u));
    }
};

namespace {
constexpr std::string_view kPrefix = "Boost.";
}

std::string_view BoostPicture::BoostOfSprite(std::string_view sprite) {
    if (sprite.substr(0, kPrefix.size()) != kPrefix) return {};
    std::string_view rest = sprite.substr(kPrefix.size());
    return rest.substr(0, rest.find('.'));
}

void BoostPicture::Draw(ImDrawList& list, std::string_view boost, const ImVec2& min, const ImVec2& max,
                        unsigned alpha) {
    const float w = max.x - min.x, h = max.y - min.y;
    const float side = std::min(w, h) * 0.8f;
    if (side <= 1.0f) return;
    const Frame f{ImVec2(min.x + (w - side) * 0.5f, min.y + (h - side) * 0.5f), side, std::min(alpha, 255u)};
    if (boost == "AutoClick") Pointer(list, f);
    else if (boost == "ColoredPasta") GoldenPasta(list, f);
    else if (boost == "DoubleKnife") Knives(list, f);
    else if (boost == "DoubleIncome") Coin(list, f);
}

void BoostPicture::Pointer(ImDrawList& list, const Frame& f) {
    const ImVec2 tip = f.At(0.34f, 0.22f);
    for (float r : {0.13f, 0.24f}) list.AddCircle(tip, f.Len(r), f.Colour(255, 255, 255, 150), 32, f.Len(0.035f));
    // An arrow pointer: a head and a tail, filled in two convex pieces, then outlined whole.
    const ImVec2 outline[7] = {f.At(0.34f, 0.22f), f.At(0.34f, 0.80f), f.At(0.48f, 0.67f), f.At(0.58f, 0.88f),
                               f.At(0.68f, 0.83f), f.At(0.58f, 0.63f), f.At(0.77f, 0.62f)};
    const unsigned white = f.Colour(255, 255, 255);
    list.AddTriangleFilled(outline[0], outline[1], outline[6], white);
    const ImVec2 tail[4] = {outline[2], outline[3], outline[4], outline[5]};
    list.AddConvexPolyFilled(tail, 4, white);
    list.AddPolyline(outline, 7, f.Colour(40, 45, 70), ImDrawFlags_Closed, f.Len(0.03f));
}

void BoostPicture::GoldenPasta(ImDrawList& list, const Frame& f) {
    // A penne tube lying on the diagonal: a thick rounded stroke, ridges across it, open ends.
    const ImVec2 a = f.At(0.24f, 0.74f), b = f.At(0.70f, 0.30f);
    const float thick = f.Len(0.26f);
    list.AddLine(a, b, f.Colour(150, 100, 10), thick + f.Len(0.05f));
    list.AddLine(a, b, f.Colour(250, 200, 45), thick);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const ImVec2 across(-dy / len * thick * 0.45f, dx / len * thick * 0.45f);
    for (int i = 1; i <= 4; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        const ImVec2 c(a.x + dx * t, a.y + dy * t);
        list.AddLine(ImVec2(c.x - across.x, c.y - across.y), ImVec2(c.x + across.x, c.y + across.y),
                     f.Colour(205, 145, 20), f.Len(0.025f));
    }
    for (const ImVec2& end : {a, b}) {
        list.AddCircleFilled(end, thick * 0.5f, f.Colour(255, 222, 110), 24);
        list.AddCircleFilled(end, thick * 0.26f, f.Colour(170, 110, 15), 24);
    }
    // A sparkle: the pasta is golden.
    const ImVec2 s = f.At(0.80f, 0.72f);
    const float r = f.Len(0.12f), k = f.Len(0.03f);
    const ImVec2 star[8] = {ImVec2(s.x, s.y - r), ImVec2(s.x + k, s.y - k), ImVec2(s.x + r, s.y), ImVec2(s.x + k, s.y + k),
                            ImVec2(s.x, s.y + r), ImVec2(s.x - k, s.y + k), ImVec2(s.x - r, s.y), ImVec2(s.x - k, s.y - k)};
    const unsigned white = f.Colour(255, 255, 255);
    for (int i = 0; i < 8; i += 2) list.AddTriangleFilled(s, star[i], star[(i + 1) % 8], white);
    for (int i = 0; i < 8; i += 2) list.AddTriangleFilled(s, star[i], star[(i + 7) % 8], white);
}

void BoostPicture::Knives(ImDrawList& list, const Frame& f) {
    // Two kitchen knives crossed: a steel blade (a long thin quad to a point) and a dark handle.
    for (bool mirrored : {false, true}) {
        auto at = [&](float x, float y) { return f.At(mirrored ? 1.0f - x : x, y); };
        const ImVec2 blade[4] = {at(0.40f, 0.62f), at(0.47f, 0.69f), at(0.88f, 0.20f), at(0.80f, 0.14f)};
        list.AddConvexPolyFilled(blade, 4, f.Colour(225, 230, 240));
        list.AddPolyline(blade, 4, f.Colour(70, 80, 100), ImDrawFlags_Closed, f.Len(0.025f));
        list.AddLine(at(0.42f, 0.67f), at(0.16f, 0.90f), f.Colour(110, 60, 30), f.Len(0.11f));
    }
}

void BoostPicture::Coin(ImDrawList& list, const Frame& f) {
    const ImVec2 c = f.At(0.5f, 0.5f);
    list.AddCircleFilled(c, f.Len(0.46f), f.Colour(175, 120, 15), 48);
    list.AddCircleFilled(c, f.Len(0.40f), f.Colour(250, 205, 50), 48);
    list.AddCircle(c, f.Len(0.32f), f.Colour(205, 150, 25), 48, f.Len(0.03f));
    // "x2" in strokes: crisp at any size, unlike a scaled-up font.
    const unsigned ink = f.Colour(120, 70, 10);
    const float stroke = f.Len(0.055f);
    list.AddLine(f.At(0.29f, 0.42f), f.At(0.43f, 0.60f), ink, stroke);
    list.AddLine(f.At(0.43f, 0.42f), f.At(0.29f, 0.60f), ink, stroke);
    list.PathArcTo(f.At(0.59f, 0.40f), f.Len(0.085f), 3.6f, 6.9f, 16);
    list.PathLineTo(f.At(0.50f, 0.61f));
    list.PathLineTo(f.At(0.69f, 0.61f));
    list.PathStroke(ink, 0, stroke);
}

} // namespace app
