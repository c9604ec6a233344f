#pragma once
// Where things stand in a JSON text, for messages a person reads beside the file: lines and
// columns counted from 1, columns in characters of the line (a UTF-8 sequence counts once, a tab
// once), and the members of the top-level object with where each key stands, repeats included.
// The reader keeps only the last of a repeated key, so the text is the only place the earlier
// ones can be seen.
//
// Stateless; callable from any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextPosition {
    std::size_t line = 0; // 0: not known
    std::size_t column = 0;

    explicit operator bool() const { return line > 0; }
};

class JsonTextPosition {
public:
    // The position of the character at offset (a byte offset); past the end, just after the
    // last character.
    static TextPosition At(std::string_view text, std::size_t offset);

    struct Member {
        std::string key;
        TextPosition position; // of the key's opening quote
    };
    // The top-level members in the order of the text. Only for text the JSON reader accepted;
    // empty when the document is not an object.
    static std::vector<Member> TopLevelMembers(std::string_view text);
};

} // namespace engine
