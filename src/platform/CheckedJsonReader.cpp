#include "platform/CheckedJsonReader.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {
// Line and column (1-based) of a byte offset.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::string At(std::string_view text, std::size_t offset) {
    const auto [line, column] = LineAndColumn(text, offset);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

CheckedJson Refused(std::string message) {
    CheckedJson result;
    result.error = std::move(message);
    return result;
}
} // namespace

CheckedJsonReader::Depth CheckedJsonReader::NestingDepth(std::string_view text, int limit) {
    Depth deepest;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i; // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest.depth) deepest.depth = depth;
            if (depth > limit) {
                deepest.offset = i;
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

CheckedJson CheckedJsonReader::Parse(std::string_view text, std::string_view source, int maxDepth) {
    if (const Depth d = NestingDepth(text, maxDepth); d.depth > maxDepth)
        return Refused(std::string(source) + ": nested deeper than " + std::to_string(maxDepth) +
                       " levels of arrays and objects (at " + At(text, d.offset) + ")");
    try {
        CheckedJson result;
        result.document = nlohmann::json::parse(text.begin(), text.end());
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        // The byte is one past the offending character.
        return Refused(std::string(source) + ": not valid JSON at " + At(text, e.byte > 0 ? e.byte - 1 : 0) + " (" +
                       e.what() + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double (out_of_range 406) and whatever else the library raises.
        return Refused(std::string(source) + ": not a readable JSON document (" + e.what() + ")");
    } catch (const std::bad_alloc&) {
        return Refused(std::string(source) + ": too large to read");
    }
}

CheckedJson CheckedJsonReader::ReadFile(const std::filesystem::path& file, int maxDepth) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refused(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Refused(file.string() + ": cannot be read");
    return Parse(text.str(), file.string(), maxDepth);
}

} // namespace engine
