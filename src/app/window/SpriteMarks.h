#pragma once
// The pictures the game names for its images, drawn as simple shapes in the image's colour: the
// map arrows ("arrow_left", "arrow_right") as arrow heads, the pointer's "hand" as a dot, the
// vibration switch ("vibration_on", "vibration_off") as a card with a phone on it (crossed out
// when off), a boost's pictures ("Boost.<name>.Active", ".Popup"...) as a card with the boost's
// drawing (BoostPicture), the mission board's "tick" as a check mark and its "badge" as a dot.
// "card" is a panel's card with its shadow, "title" the plate of the game's name, "missions" and "settings" the corner buttons' pictures. Any other name is a rounded card, and an image without a picture a plain rectangle.

#include <string>

struct ImDrawList;
struct ImVec2;

namespace app {

class SpriteMarks {
public:
    // `min` and `max` in ImGui points; `colour` packed as ImGui's U32.
    static void Draw(ImDrawList& list, const std::string& sprite, const ImVec2& min, const ImVec2& max,
                     unsigned colour);

private:
    static void Arrow(ImDrawList& list, bool right, const ImVec2& min, const ImVec2& max, unsigned colour);
    static void TitlePlate(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour);
    static void Icon(ImDrawList& list, bool missions, const ImVec2& min, const ImVec2& max);
    static void Card(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour);
    static void Tick(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour);
    static void Phone(ImDrawList& list, bool off, const ImVec2& min, const ImVec2& max);
};

} // namespace app
