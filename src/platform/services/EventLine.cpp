/*
 * Writes an event as one JSON line by appending pieces straight to the caller's text. Append first
 * checks every string with Plain, because String copies without escaping. Once the checks pass, it
 * writes the keys in a fixed order, with null for a missing level or game time.
 */
#include "platform/services/EventLine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

namespace engine {

bool EventLine::Plain(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, since a plain char may be signed and bytes from 0x80 up would then
        // be negative.
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

void EventLine::String(std::string& out, std::string_view text) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

// As the JSON library prints a double: its shortest round trip, and null for what is not finite.
void EventLine::Number(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // Uses the library's own conversion so both ways of printing agree: 1.0 stays "1.0", not "1".
    std::array<char, 64> digits{};
    char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void EventLine::Number(std::string& out, std::int64_t value) {
    // The longest value, the lowest 64-bit integer, takes 20 characters, so the conversion cannot
    // run out of room.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
}

bool EventLine::Append(std::string& out, const EventLineFields& f) {
    // All checks come before the first append, which is what leaves the text untouched on failure.
    if (!Plain(f.service) || !Plain(f.kind) || !Plain(f.name) || !Plain(f.wallTime)) return false;
    if (f.parameters)
        for (const AnalyticsParameter& p : f.parameters->Items()) {
            if (!Plain(p.name)) return false;
            if (const auto* text = std::get_if<std::string>(&p.value); text && !Plain(*text)) return false;
        }
    out.append("{\"service\":");
    String(out, f.service);
    out.append(",\"kind\":");
    String(out, f.kind);
    out.append(",\"name\":");
    String(out, f.name);
    out.append(",\"level\":");
    // The explicit 64-bit type picks the overload; a plain int would be ambiguous between it and
    // double.
    if (f.level) Number(out, std::int64_t{*f.level});
    else out.append("null");
    out.append(",\"parameters\":[");
    if (f.parameters) {
        bool first = true;
        for (const AnalyticsParameter& p : f.parameters->Items()) {
            // The comma goes before each item but the first, so none trails the last.
            out.append(first ? "{\"name\":" : ",{\"name\":");
            first = false;
            String(out, p.name);
            out.append(",\"value\":");
            std::visit([&out](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) String(out, v);
                else Number(out, v);
            }, p.value);
            out.push_back('}');
        }
    }
    out.append("],\"game_time\":");
    if (f.gameTime) Number(out, *f.gameTime);
    else out.append("null");
    out.append(",\"wall_time\":");
    String(out, f.wallTime);
    out.append("}\n");
    return true;
}

} // namespace engine
