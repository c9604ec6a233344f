#include "platform/core/CheckedJsonReader.h"

#include "platform/core/JsonDocumentBuilder.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {
CheckedJson Refused(std::string_view source, std::string what) {
    CheckedJson result;
    result.error = std::string(source) + ": " + what;
    result.reason = std::move(what);
    return result;
}

CheckedJson Refused(std::string_view source, std::string_view text, std::size_t offset, const std::string& what,
                    const std::string& detail) {
    CheckedJson result;
    result.position = JsonTextPosition::At(text, offset);
    const std::string tail = detail.empty() ? std::string() : ": " + detail;
    result.reason = what + tail;
    result.error = std::string(source) + ": " + what + " at line " + std::to_string(result.position.line) +
                   ", column " + std::to_string(result.position.column) + tail;
    return result;
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The offset of the last character before offset that is not white space, if any.
std::optional<std::size_t> Before(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsWhite(text[offset - 1])) --offset;
    if (offset == 0) return std::nullopt;
    return offset - 1;
}

// Whether the library met the start of a value where an array wanted ',' or ']'.
bool ValueAfterAnEntry(std::string_view message) {
    constexpr std::array<std::string_view, 7> kValues = {"string literal", "number literal", "true literal",
                                                         "false literal",  "null literal",   "'['",
                                                         "'{'"};
    for (std::string_view v : kValues)
        if (message.find("while parsing array - unexpected " + std::string(v)) != std::string_view::npos) return true;
    return false;
}

bool IsStructural(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ','; }
bool InAWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '+' || c == '-'; }

// The first byte of the token that ends just before end. The library's token text is exact for
// strings and numbers only (it is not restarted for brackets and words), so those two are the
// only ones measured by it.
std::size_t TokenStart(std::string_view text, std::size_t end, const std::string& token) {
    if (end == 0) return 0;
    const char last = text[end - 1];
    if (IsStructural(last)) return end - 1;
    if (std::isalpha(static_cast<unsigned char>(last))) {
        std::size_t start = end - 1;
        while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
        return start;
    }
    return end >= token.size() ? end - token.size() : 0;
}

// A word where a value belongs (tru, yes, 1K): where it starts and what it should be instead.
std::pair<std::size_t, std::string> BadWord(std::string_view text, std::size_t at) {
    // The library stops one past a word cut short ("tru}"), or at a character no value starts with.
    if (at > 0 && !InAWord(text[at]) && InAWord(text[at - 1])) --at;
    std::size_t start = at, end = at;
    while (start > 0 && InAWord(text[start - 1])) --start;
    while (end < text.size() && InAWord(text[end])) ++end;
    if (end == start) end = std::min(start + 1, text.size());
    return {start, "\"" + std::string(text.substr(start, end - start)) +
                       "\" is not a value (a text needs double quotes; the words are true, false and null)"};
}

// Where the text goes wrong and why, in the words a person editing it needs: the library points
// past the token it could not use (a trailing comma is reported at the bracket after it) and
// names only the token it expected (a missing comma reads "expected '}'").
std::pair<std::size_t, std::string> Locate(std::string_view text, const JsonDocumentBuilder::Fault& f) {
    const std::size_t end = std::min(f.end, text.size());
    if (f.inToken) {
        if (f.message.find("- invalid literal;") != std::string::npos) return BadWord(text, end > 0 ? end - 1 : 0);
        return {end > 0 ? end - 1 : 0, f.message};
    }
    if (f.message.find("unexpected end of input") != std::string::npos) {
        const auto last = Before(text, text.size());
        return {last ? *last + 1 : 0, f.message};
    }
    const std::size_t start = TokenStart(text, end, f.token);
    if (start < text.size() && (text[start] == '}' || text[start] == ']')) {
        if (const auto comma = Before(text, start); comma && text[*comma] == ',')
            return {*comma, std::string("a comma after the last ") + (text[start] == '}' ? "member" : "entry") +
                                "; JSON allows none before '" + text[start] + "'"};
    }
    if (f.message.find("while parsing object - unexpected string literal") != std::string::npos)
        return {start, "a comma is missing before this key"};
    if (ValueAfterAnEntry(f.message)) return {start, "a comma is missing before this entry"};
    return {start, f.message};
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
        return Refused(source, text, d.offset,
                       "nested deeper than " + std::to_string(maxDepth) + " levels of arrays and objects", "");
    try {
        nlohmann::json document;
        JsonDocumentBuilder builder(document);
        if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
            CheckedJson result;
            result.document = std::move(document);
            return result;
        }
        if (!builder.Failure()) return Refused(source, "not valid JSON");
        const JsonDocumentBuilder::Fault& f = *builder.Failure();
        const auto [offset, detail] = Locate(text, f);
        // A number beyond a double (out_of_range 406) is well-formed, only unreadable.
        const bool overflow = f.message.starts_with("number overflow");
        return Refused(source, text, offset, overflow ? "not a readable JSON document" : "not valid JSON", detail);
    } catch (const nlohmann::json::exception& e) {
        return Refused(source, std::string("not a readable JSON document (") + e.what() + ")");
    } catch (const std::bad_alloc&) {
        return Refused(source, "too large to read");
    }
}

CheckedJson CheckedJsonReader::ReadFile(const std::filesystem::path& file, int maxDepth) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refused(file.string(), "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Refused(file.string(), "cannot be read");
    return Parse(text.str(), file.string(), maxDepth);
}

} // namespace engine
