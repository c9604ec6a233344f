#include "platform/core/JsonTextPosition.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// A byte that continues a UTF-8 sequence is not a character of its own.
bool StartsACharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The column of the byte at offset, on the line that starts at lineStart. A byte-order mark
// that opens the text is no column: editors do not show it.
std::size_t Column(std::string_view text, std::size_t lineStart, std::size_t offset) {
    if (lineStart == 0 && text.starts_with("\xEF\xBB\xBF") && offset >= 3) lineStart = 3;
    std::size_t n = 1;
    for (char c : text.substr(lineStart, offset - lineStart)) n += StartsACharacter(c) ? 1 : 0;
    return n;
}

// Index of the quote that ends the string opening at start (or the text's size).
std::size_t StringEnd(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return std::min(i, text.size());
}

std::string Unescaped(std::string_view quoted) {
    const auto value = nlohmann::json::parse(quoted, nullptr, false);
    return value.is_string() ? value.get<std::string>() : std::string(quoted);
}
} // namespace

TextPosition JsonTextPosition::At(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    std::size_t line = 1;
    for (char c : before) line += c == '\n' ? 1 : 0;
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return {line, Column(text, lineStart, offset)};
}

std::vector<JsonTextPosition::Member> JsonTextPosition::TopLevelMembers(std::string_view text) {
    std::vector<Member> members;
    // Accepted JSON has no raw line break inside a string, so lines can be counted on the way.
    std::size_t line = 1, lineStart = 0;
    int depth = 0;
    bool expectKey = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = StringEnd(text, i);
            if (depth == 1 && expectKey) {
                members.push_back({Unescaped(text.substr(i, end - i + 1)), {line, Column(text, lineStart, i)}});
                expectKey = false;
            }
            i = end;
        } else if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '{' || c == '[') {
            if (++depth == 1 && c == '[') return {};
            expectKey = depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return members;
}

} // namespace engine
