/*
 * Holds options as pairs of type-erased getters and setters. A property's type is not stored: it
 * is read from the value its getter returns. Text is parsed to that type in SetFromText, which
 * passes it to SetValue, where the range is applied before the setter runs.
 */
#include "platform/services/DebugPropertySet.h"

#include "platform/core/StdCompat.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void DebugPropertySet::AddBool(std::string name, std::string category, std::function<bool()> get,
                               std::function<void(bool)> set) {
    // The setter's std::get throws on another type, so calls go through SetValue, which compares
    // types first. The limits stay 0 and are not used for a bool.
    properties_.push_back({std::move(name), std::move(category), [get = std::move(get)] { return DebugValue(get()); },
                           [set = std::move(set)](const DebugValue& v) { set(std::get<bool>(v)); }});
}

void DebugPropertySet::AddInt(std::string name, std::string category, std::function<int()> get,
                              std::function<void(int)> set, int min, int max) {
    properties_.push_back({std::move(name), std::move(category), [get = std::move(get)] { return DebugValue(get()); },
                           [set = std::move(set)](const DebugValue& v) { set(std::get<int>(v)); }, double(min),
                           double(max)});
}

void DebugPropertySet::AddFloat(std::string name, std::string category, std::function<float()> get,
                                std::function<void(float)> set, float min, float max) {
    properties_.push_back({std::move(name), std::move(category), [get = std::move(get)] { return DebugValue(get()); },
                           [set = std::move(set)](const DebugValue& v) { set(std::get<float>(v)); }, double(min),
                           double(max)});
}

// With a repeated name the property added first is found.
const DebugProperty* DebugPropertySet::Find(std::string_view name) const {
    for (const DebugProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

bool DebugPropertySet::SetValue(std::string_view name, DebugValue value) {
    const DebugProperty* p = Find(name);
    if (!p) return false;
    const DebugValue current = p->get();
    // The conversion goes one way: 3 for a float property becomes 3.0, but 3.0 for an int property
    // is refused below.
    if (std::holds_alternative<float>(current) && std::holds_alternative<int>(value))
        value = static_cast<float>(std::get<int>(value));
    if (current.index() != value.index()) return false;
    // An out-of-range value is still accepted: with a range of 1 to 5, 9 sets 5 and returns true.
    // The limits must satisfy min <= max, as std::clamp requires.
    if (auto* i = std::get_if<int>(&value)) *i = std::clamp(*i, static_cast<int>(p->min), static_cast<int>(p->max));
    if (auto* f = std::get_if<float>(&value))
        *f = std::clamp(*f, static_cast<float>(p->min), static_cast<float>(p->max));
    p->set(value);
    return true;
}

bool DebugPropertySet::SetFromText(std::string_view name, std::string_view text, std::string& error) {
    const DebugProperty* p = Find(name);
    if (!p) {
        error = "no debug option named \"" + std::string(name) + "\"";
        return false;
    }
    const DebugValue current = p->get();
    const auto fail = [&] {
        error = "debug option \"" + std::string(name) + "\" cannot take the value \"" + std::string(text) + "\"";
        return false;
    };
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (std::holds_alternative<bool>(current)) {
        if (text == "true" || text == "on" || text == "1") return SetValue(name, true);
        if (text == "false" || text == "off" || text == "0") return SetValue(name, false);
        return fail();
    }
    if (std::holds_alternative<int>(current)) {
        int v = 0;
        auto [ptr, ec] = std::from_chars(begin, end, v);
        // The whole text must be the number: "12x" stops at the x and fails, as do an empty text
        // and a number too large for int.
        if (ec != std::errc() || ptr != end || text.empty()) return fail();
        return SetValue(name, v);
    }
    float v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return fail();
    return SetValue(name, v);
}

std::string DebugPropertySet::ToText(const DebugValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    char text[32];
    // %g keeps six significant digits, so 0.35 gives "0.35" and 1234567 gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(std::get<float>(value)));
    return text;
}

} // namespace engine
