#pragma once
// A dark rim around a line of text, drawn before the text itself: the line again in a dark
// colour at eight offsets around it. It keeps the HUD's numbers and the money pop-ups readable
// over bright pasta, the sky and each other. The rim fades with the text.

#include <imgui.h>

#include <string_view>

namespace app {

class TextOutline {
public:
    // `width` in points; `textColour` gives the alpha the rim follows.
    static void Draw(ImDrawList& list, ImFont& font, float size, ImVec2 at, std::string_view line, float width,
                     unsigned textColour);
};

} // namespace app
