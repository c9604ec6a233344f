#pragma once
// Reads one JSON document from a file the game did not write itself (the remote configuration,
// the content files, a save brought in from elsewhere) without letting the text end the process.
// Every fault the JSON library can raise (bad syntax, a number beyond a double such as 1e999,
// text that is not UTF-8) comes back once, as a message naming the source, the line and column
// of the character where the text goes wrong (a trailing comma at the comma, a missing one at
// the key it should come before, a number beyond a double at its first digit) and the reason; a
// document nested deeper than the limit is refused before anything is built from it: building
// and copying a tree walk it recursively, so 100,000 nested brackets would overflow the stack.
//
// Stateless; any part of the game may call it from the frame thread or a tool's main().

#include "platform/core/JsonTextPosition.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CheckedJson {
    std::optional<nlohmann::json> document; // set when the text was read
    // Otherwise: "<source>: <what> at line L, column C: <detail>", and the parts of it for a
    // caller that shows the position its own way.
    std::string error;
    std::string reason;     // "<what>: <detail>"
    TextPosition position;  // not known for a file that cannot be read

    explicit operator bool() const { return document.has_value(); }
};

class CheckedJsonReader {
public:
    // Far more than any of the game's files needs (they nest four or five levels), far less
    // than what it takes to exhaust a thread's stack.
    static constexpr int kMaxDepth = 256;

    // source names the text in the message ("content/boards.json").
    static CheckedJson Parse(std::string_view text, std::string_view source, int maxDepth = kMaxDepth);
    // As Parse, from a file; a file that cannot be opened or read is reported the same way.
    static CheckedJson ReadFile(const std::filesystem::path& file, int maxDepth = kMaxDepth);

    // The deepest nesting of arrays and objects in text, counting only brackets outside strings;
    // stops counting (and returns) as soon as limit is passed, with the offset of that bracket.
    struct Depth {
        int depth = 0;
        std::size_t offset = 0; // of the first bracket past the limit, when depth > limit
    };
    static Depth NestingDepth(std::string_view text, int limit);
};

} // namespace engine
