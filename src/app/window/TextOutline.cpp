// Dear ImGui draw-list rim behind a line of text (see TextOutline.h).
#include "app/window/TextOutline.h"

#include <algorithm>
#include <cmath>

namespace app {

void TextOutline::Draw(ImDrawList& list, ImFont& font, float size, ImVec2 at, std::string_view line, float width,
                       unsigned textColour) {
    const float w = std::max(1.0f, width);
    const unsigned alpha = ((textColour >> IM_COL32_A_SHIFT) & 0xFFu) * 3u / 4u;
    const unsigned rim = IM_COL32(30, 18, 8, alpha);
    constexpr float kDiagonal = 0.7071f;
    const ImVec2 offsets[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {w * kDiagonal, w * kDiagonal}, {-w * kDiagonal, w * kDiagonal},
                               {w * kDiagonal, -w * kDiagonal}, {-w * kDiagonal, -w * kDiagonal}};
    for (const ImVec2& o : offsets)
        list.AddText(&font, size, ImVec2(at.x + o.x, at.y + o.y), rim, line.data(), line.data() + line.size());
}

} // namespace app
