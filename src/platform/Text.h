#pragma once
// A text label on the interface. The game writes `text` directly ("关卡 3", "等级 5", prices);
// the window draws it with the CJK-capable font at fontSize reference units.

#include "platform/Graphic.h"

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
};

} // namespace engine
