/*
 * Builds the document from parser events: each value lands at the root or in the innermost open
 * container, and a syntax error is kept as a fault.
 */
#include "platform/core/JsonDocumentBuilder.h"

namespace engine {

bool JsonDocumentBuilder::parse_error(std::size_t position, const std::string& lastToken, const json::exception& e) {
    std::string message = e.what();
    if (const auto tag = message.find("] "); message.starts_with("[json.exception.") && tag != std::string::npos)
        message.erase(0, tag + 2);
    // The library's own position counts bytes and repeats ours; the reason follows it.
    if (message.starts_with("parse error at line ")) {
        if (const auto colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    }
    const bool inToken = message.find("; last read: '") != std::string::npos;
    fault_ = Fault{position, lastToken, std::move(message), inToken};
    // False makes the parser stop here.
    return false;
}

JsonDocumentBuilder::json* JsonDocumentBuilder::Place(json value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    // Inside an object the value goes under the key received last; operator[] returns the existing
    // slot for a repeated key, so the later value replaces the earlier one.
    json& parent = *open_.back();
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return &parent.back();
    }
    json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
}

} // namespace engine
