#pragma once
// The picture of each boost, drawn in code with Dear ImGui's draw list, keyed by the boost's
// public name: AutoClick a pointer tapping (with its ripples), ColoredPasta a golden pasta tube
// with a sparkle, DoubleKnife two crossed knives, DoubleIncome a gold coin marked x2. The boost
// buttons and the offer panels draw the same picture (SpriteMarks sends them here for every
// sprite named "Boost.<name>..."). Any other name draws nothing.

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace app {

class BoostPicture {
public:
    // Draws inside the square centred in `min`..`max` (ImGui points); `alpha` (0-255) fades the
    // whole picture, as a dimmed button fades its card.
    static void Draw(ImDrawList& list, std::string_view boost, const ImVec2& min, const ImVec2& max,
                     unsigned alpha = 255);
    // "AutoClick" from "Boost.AutoClick.Popup"; empty when the sprite names no boost.
    static std::string_view BoostOfSprite(std::string_view sprite);

private:
    struct Frame;
    static void Pointer(ImDrawList& list, const Frame& f);
    static void GoldenPasta(ImDrawList& list, const Frame& f);
    static void Knives(ImDrawList& list, const Frame& f);
    static void Coin(ImDrawList& list, const Frame& f);
};

} // namespace app
