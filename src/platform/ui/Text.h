#pragma once
// A text label on the interface. The game writes `text` directly ("关卡 3", "等级 5", prices);
// the window draws it with the CJK-capable font at fontSize reference units.

#include "platform/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string initial) : text(std::move(initial)) {}

    std::string text;
    int fontSize = 40;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // What the window draws in place of `text` while a number counts up to it (empty: `text`).
    // The game, the runner and the tests read `text`, the value itself.
    std::string shown;
    // A dark rim this fraction of the font size wide, so the text stays readable over anything
    // that passes behind it (0: none).
    float outline = 0;

    const std::string& Drawn() const { return shown.empty() ? text : shown; }
};

} // namespace engine
