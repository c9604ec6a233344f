#pragma once
// The handler nlohmann::json::sax_parse calls while it reads a text: builds the same document
// json::parse would (a repeated key keeps its last value) and, where the text goes wrong, keeps
// what the DOM parser would have thrown away: the byte after the offending token and the token
// itself, so a message can point at the token's first character. Used once per text by
// CheckedJsonReader.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class JsonDocumentBuilder {
public:
    using json = nlohmann::json;

    struct Fault {
        std::size_t end = 0;   // byte offset just past the token read last
        std::string token;     // that token as read (empty at the end of the text)
        std::string message;   // the library's, without its "[json.exception...]" tag
        bool inToken = false;  // the token itself is malformed (the fault is at its last byte)
    };

    explicit JsonDocumentBuilder(json& root) : root_(root) {}

    const std::optional<Fault>& Failure() const { return fault_; }

    // The SAX interface; every call returns whether to go on.
    bool null() { return Add(nullptr); }
    bool boolean(bool v) { return Add(v); }
    bool number_integer(json::number_integer_t v) { return Add(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Add(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Add(v); }
    bool string(json::string_t& v) { return Add(std::move(v)); }
    bool binary(json::binary_t& v) { return Add(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const json::exception& e);

private:
    json* Place(json value);
    bool Add(json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json value) {
        open_.push_back(Place(std::move(value)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    // The arrays and objects being filled, innermost last. Only the innermost grows, so the
    // pointers to the others stay valid.
    std::vector<json*> open_;
    std::string key_;
    std::optional<Fault> fault_;
};

} // namespace engine
