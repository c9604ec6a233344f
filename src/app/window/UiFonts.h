#pragma once
// The interface's fonts, built once into Dear ImGui's atlas with the FreeType builder: two
// faces for the game's labels (each label drawn with the nearer one, scaled to its size) and a small one for the debug
// console, both with the common simplified Chinese glyphs and every character of the strings
// table's languages, so "关卡 ", "等级 ", "最大等级" and "/秒" show as text. The face is the --font file, else the one fontconfig gives for Noto Sans CJK SC;
// without either, ImGui's built-in font (Latin only) is used and a warning says so.
// Load() runs after the ImGui layer is made and before its first frame.

#include <optional>
#include <string>

struct ImFont;

namespace app {

class UiFonts {
public:
    static constexpr float kLabelPixels = 48.0f;
    // Labels drawn smaller than this use the small face: a large one shrunk that far blurs.
    static constexpr float kSmallLabelPixels = 22.0f;
    static constexpr float kSmallLabelBelow = 30.0f;
    static constexpr float kConsolePixels = 16.0f;

    void Load(const std::optional<std::string>& fontFile);

    ImFont* label() const { return label_; }
    // The face to draw a label of `pixels` with.
    ImFont* LabelFor(float pixels) const { return pixels < kSmallLabelBelow && smallLabel_ ? smallLabel_ : label_; }
    ImFont* console() const { return console_; }

private:
    ImFont* label_ = nullptr;
    ImFont* smallLabel_ = nullptr;
    ImFont* console_ = nullptr;
};

} // namespace app
