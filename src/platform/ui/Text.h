#pragma once
// A text label on the interface. The game writes `text` directly ("关卡 3", "等级 5", prices);
// the window draws it with the CJK-capable font at fontSize reference units.

#include "platform/ui/Graphic.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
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
    // Whether `text` is exactly s (SameText).
    bool Says(std::string_view s) const;
};

namespace text_detail {
template <typename Word>
Word Load(const char* at) {
    Word w;
    std::memcpy(&w, at, sizeof w);
    return w;
}
// The first and the last sizeof(Word) bytes of n (sizeof(Word) <= n <= 2 sizeof(Word)) cover all.
template <typename Word>
bool SameEnds(const char* p, const char* q, std::size_t n) {
    return Load<Word>(p) == Load<Word>(q) && Load<Word>(p + n - sizeof(Word)) == Load<Word>(q + n - sizeof(Word));
}
} // namespace text_detail

// a == b, for the labels that check every frame whether they still say what they wrote: they are
// short, so a few word loads decide it where the library comparison costs a call.
inline bool SameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    if (n >= 8) return text_detail::SameEnds<std::uint64_t>(a.data(), b.data(), n);
    if (n >= 4) return text_detail::SameEnds<std::uint32_t>(a.data(), b.data(), n);
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

inline bool Text::Says(std::string_view s) const { return SameText(text, s); }

} // namespace engine
