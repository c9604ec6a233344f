#include "app/sim/SimSweep.h"

#include "app/config/ConfigCheck.h"
#include "core/RemoteKeyRules.h"

namespace app {
namespace {
// More runs than anyone waits for; a grid this large is a typo.
constexpr std::size_t kMostVariants = 10000;

std::optional<std::string> ValueText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return std::nullopt;
}
} // namespace

std::optional<std::vector<SweepVariant>> SimSweep::Expand(const nlohmann::json& grid, std::string& error) {
    if (!grid.is_object() || grid.empty()) {
        error = "the grid must be one JSON object of remote keys, each with an array of values to try";
        return std::nullopt;
    }
    std::vector<SweepVariant> variants{{}};
    for (const auto& [key, values] : grid.items()) {
        if (!RemoteKeyRules::Find(key)) {
            error = "\"" + key + "\" is not a remote key (did you mean \"" + ConfigCheck::NearestKey(key) + "\"?)";
            return std::nullopt;
        }
        if (!values.is_array() || values.empty()) {
            error = "\"" + key + "\" needs a non-empty array of values to try";
            return std::nullopt;
        }
        std::vector<SweepVariant> next;
        for (const auto& variant : variants) {
            for (const auto& v : values) {
                auto text = ValueText(v);
                if (!text) {
                    error = "\"" + key + "\": " + v.dump() + " is not a number, a text or true/false";
                    return std::nullopt;
                }
                SweepVariant extended = variant;
                extended.emplace_back(key, *text);
                next.push_back(std::move(extended));
            }
        }
        if (next.size() > kMostVariants) {
            error = "the grid makes more than " + std::to_string(kMostVariants) + " combinations";
            return std::nullopt;
        }
        variants = std::move(next);
    }
    return variants;
}

std::string SimSweep::Name(const SweepVariant& variant) {
    std::string name;
    for (const auto& [key, value] : variant) name += (name.empty() ? "" : " ") + key + "=" + value;
    return name;
}

} // namespace app
