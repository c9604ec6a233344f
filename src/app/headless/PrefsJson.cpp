#include "app/headless/PrefsJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {
namespace {

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1 and not as the
// double nearest to it.
double ShortestFloat(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

nlohmann::ordered_json ToJson(const engine::PrefValue& value) {
    switch (engine::KindOf(value)) {
    case engine::PrefKind::Int: return std::get<std::int32_t>(value);
    case engine::PrefKind::Float: {
        const float f = std::get<float>(value);
        // JSON has no infinity or NaN; such an entry shows as text rather than as null.
        if (!std::isfinite(f)) return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
        return ShortestFloat(f);
    }
    case engine::PrefKind::String: return std::get<std::string>(value);
    }
    return nullptr;
}

} // namespace

nlohmann::ordered_json PrefsToJson(engine::PrefEntries entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Appended in key order rather than set by key: the ordered object finds a key by walking
    // every entry before it, which made the dump of a store of a million keys take hours.
    auto& object = out.get_ref<nlohmann::ordered_json::object_t&>();
    object.reserve(entries.size());
    for (auto& [key, value] : entries) {
        if (!object.empty() && object.back().first == key) continue; // a key listed twice shows once
        object.emplace_back(std::move(key), ToJson(value));
    }
    return out;
}

} // namespace app
