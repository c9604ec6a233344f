#include "app/config/ConfigCheck.h"

#include "economy/CalcUtils.h"
#include "economy/RemoteData.h"
#include "economy/RemoteKeyRules.h"
#include "economy/RemoteManager.h"
#include "platform/CheckedJsonReader.h"
#include "platform/JsonRemoteConfig.h"
#include "platform/Log.h"
#include "platform/NearestName.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
using Severity = FindingSeverity;

// What the game's loader logged while it read one key, with the log's own words.
struct LoaderLines {
    std::vector<std::string> lines;
    std::optional<std::string> thrown;
};

std::string WithoutPrefix(std::string_view line) {
    constexpr std::string_view kPrefix = "remote config: ";
    if (line.starts_with(kPrefix)) line.remove_prefix(kPrefix.size());
    return std::string(line);
}

// Serves the document to the game's loader and collects what it says. The class-level remote
// properties end at their defaults again.
LoaderLines Load(const nlohmann::json& document) {
    LoaderLines said;
    const auto previous = engine::Log::SetSink([&said](engine::LogLevel level, std::string_view m) {
        if (level >= engine::LogLevel::Warning) said.lines.push_back(WithoutPrefix(m));
    });
    engine::JsonRemoteConfig service;
    service.LoadText(document.dump(), "the configuration");
    RemoteData::ResetStatics();
    try {
        RemoteManager::LoadRemoteConfig(service);
    } catch (const std::exception& e) {
        said.thrown = e.what();
    }
    engine::Log::SetSink(previous);
    return said;
}

void AddKeyFindings(const std::string& key, const nlohmann::json& value, std::vector<ConfigFinding>& out) {
    if (value.is_null()) {
        out.push_back({Severity::Warning, key, "null is not served: the key keeps its built-in value"});
        return;
    }
    if (!RemoteKeyRules::Find(key)) {
        out.push_back({Severity::Error, key, "unknown key; the game never reads it (did you mean \"" +
                                                 ConfigCheck::NearestKey(key) + "\"?)"});
        return;
    }
    const LoaderLines said = Load(nlohmann::json{{key, value}});
    if (said.thrown)
        out.push_back({Severity::Error, key, *said.thrown + "; the game keeps the built-in values of it and of "
                                                            "every key read after it"});
    for (const std::string& line : said.lines) {
        // A short per-map array is filled from the built-in entries; anything else drops the key.
        const bool filled = line.find("built-in entries") != std::string::npos;
        out.push_back({filled ? Severity::Warning : Severity::Error, key, line});
    }
    const bool perMap = std::string_view(key).ends_with("Array_v1");
    if (perMap && !said.thrown && value.is_string()) {
        const auto n = RemoteData::ConvertStringToLargeNumberArray(value.get<std::string>()).size();
        if (n > static_cast<std::size_t>(RemoteManager::DefaultMapCount))
            out.push_back({Severity::Warning, key,
                           std::to_string(n) + " entries for " + std::to_string(RemoteManager::DefaultMapCount) +
                               " maps; the entries from " + std::to_string(RemoteManager::DefaultMapCount) +
                               " on are never read"});
    }
}

// As the file must write it: the two-letter groups in lower case ("5ad"), which alone are read.
std::string Money(const LargeNumber& v) {
    std::string text = CalcUtils::FormatNumber(v);
    std::size_t letters = 0;
    while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[text.size() - 1 - letters]))) ++letters;
    if (letters == 2)
        for (std::size_t i = text.size() - 2; i < text.size(); ++i)
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

// The three priced upgrades with the keys of their first prices, ceilings and growth factors.
struct PriceKeys {
    const char* base;
    const char* max;
    const char* coef;
    std::vector<LargeNumber>* baseValues;
    std::vector<LargeNumber>* maxValues;
    float* coefValue;
};

std::vector<PriceKeys> Upgrades() {
    return {
        {"CountIncreaseBaseMoneyArray_v1", "CountIncreaseMaxMoneyArray_v1", "CountIncreasePowerCoef",
         &RemoteData::CountIncreaseBaseMoneyArray_v1, &RemoteData::CountIncreaseMaxMoneyArray_v1,
         &RemoteData::CountIncreasePowerCoef},
        {"SpeedBoostBaseMoneyArray_v1", "SpeedBoostMaxMoneyArray_v1", "SpeedBoostPowerCoef",
         &RemoteData::SpeedBoostBaseMoneyArray_v1, &RemoteData::SpeedBoostMaxMoneyArray_v1,
         &RemoteData::SpeedBoostPowerCoef},
        {"IncomeUpgBaseMoneyArray_v1", "IncomeUpgMaxMoneyArray_v1", "IncomeUpgPowerCoef",
         &RemoteData::IncomeUpgBaseMoneyArray_v1, &RemoteData::IncomeUpgMaxMoneyArray_v1,
         &RemoteData::IncomeUpgPowerCoef},
    };
}

void CheckFalling(const char* key, const std::vector<LargeNumber>& values, std::vector<ConfigFinding>& out) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] < values[i - 1])
            out.push_back({Severity::Warning, key,
                           "falls from map " + std::to_string(i - 1) + " to map " + std::to_string(i) + " (" +
                               Money(values[i - 1]) + " to " + Money(values[i]) + ")"});
    }
}

// What the values of the whole file say together. Only keys the file serves are judged.
void AddPacingFindings(const nlohmann::json& document, std::vector<ConfigFinding>& out) {
    Load(document);
    const auto served = [&document](const char* key) { return document.contains(key); };
    for (const PriceKeys& u : Upgrades()) {
        const auto& base = *u.baseValues;
        const auto& max = *u.maxValues;
        if (served(u.base) || served(u.max)) {
            for (std::size_t i = 0; i < std::min(base.size(), max.size()); ++i) {
                if (base[i] > max[i])
                    out.push_back({Severity::Warning, u.base,
                                   "map " + std::to_string(i) + ": the first price " + Money(base[i]) +
                                       " is above the ceiling " + Money(max[i]) + " of " + u.max +
                                       "; every level costs the ceiling"});
            }
        }
        if (served(u.base)) CheckFalling(u.base, base, out);
        if (served(u.max)) CheckFalling(u.max, max, out);
        if (served(u.coef) && *u.coefValue < 1.0f)
            out.push_back({Severity::Warning, u.coef, "growth factor below 1: the price falls with every level"});
    }
    if (served("MoneyForNextLevelArray_v1")) CheckFalling("MoneyForNextLevelArray_v1", RemoteData::MoneyForNextLevelArray_v1, out);
    if (RemoteData::IsDebugMode)
        out.push_back({Severity::Warning, "IsDebugMode", "on: every player gets the debug console"});
    RemoteData::ResetStatics();
}

std::string Shortest(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// A served number the game takes, but one a tuner seldom means: far from its built-in value (more
// than 5 times, or less than a fifth), a duration above a day, a growth factor above 3.
void AddPlausibility(const std::string& key, double value, double builtIn, std::vector<ConfigFinding>& out) {
    const RemoteKeyRule* rule = RemoteKeyRules::Find(key);
    if (!rule || !std::isfinite(value)) return;
    if (rule->meaning.starts_with("seconds") && value > 86400) {
        // Every duration's default is minutes: this says the same more plainly, once.
        out.push_back({Severity::Warning, key, Shortest(value) + " seconds is more than a day"});
        return;
    }
    if (key.ends_with("PowerCoef") && value > 3)
        out.push_back({Severity::Warning, key, "growth factor above 3: each level costs more than three times the last"});
    if (builtIn > 0 && value > 0 && (value > 5 * builtIn || value < builtIn / 5))
        out.push_back({Severity::Warning, key, Shortest(value) + " is " + Shortest(value / builtIn) +
                                                   " times the built-in " + Shortest(builtIn)});
}

void AddPlausibilityFindings(const nlohmann::json& document, std::vector<ConfigFinding>& out) {
    for (const RemoteData::Key& key : RemoteData::Keys()) {
        const std::string name(key.name);
        if (!document.contains(name) || !document[name].is_number()) continue;
        const double value = document[name].get<double>();
        std::visit(
            [&](const auto& slot) {
                using Slot = std::decay_t<decltype(slot)>;
                if constexpr (std::is_same_v<Slot, RemoteData::IntKey> || std::is_same_v<Slot, RemoteData::FloatKey>)
                    AddPlausibility(name, value, static_cast<double>(slot.defaultValue), out);
            },
            key.slot);
    }
}

nlohmann::ordered_json ShortestFloat(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}
} // namespace

int ConfigCheck::Result::Errors() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const ConfigFinding& f) { return f.severity == Severity::Error; }));
}

int ConfigCheck::Result::Warnings() const { return static_cast<int>(findings.size()) - Errors(); }

ConfigCheck::Result ConfigCheck::CheckDocument(const nlohmann::json& document) {
    Result result;
    if (!document.is_object()) {
        result.findings.push_back({Severity::Error, "", "the file must be one JSON object of keys; the game serves nothing from it"});
        return result;
    }
    // The values the game takes, judged together: a key it drops keeps its built-in value, and
    // must not take the keys after it down with it here.
    nlohmann::json taken = nlohmann::json::object();
    for (const auto& [key, value] : document.items()) {
        const int before = result.Errors();
        AddKeyFindings(key, value, result.findings);
        if (result.Errors() == before) taken[key] = value;
    }
    AddPacingFindings(taken, result.findings);
    AddPlausibilityFindings(taken, result.findings);
    return result;
}

ConfigCheck::Result ConfigCheck::CheckText(const std::string& text, const std::string& source) {
    const engine::CheckedJson read = engine::CheckedJsonReader::Parse(text, source);
    if (!read) {
        Result result;
        result.findings.push_back({Severity::Error, "", read.error + "; the game serves nothing from it"});
        return result;
    }
    return CheckDocument(*read.document);
}

std::string ConfigCheck::NearestKey(const std::string& name) {
    std::vector<std::string> keys;
    for (const RemoteKeyRule& rule : RemoteKeyRules::All()) keys.emplace_back(rule.key);
    return engine::NearestName::Of(name, keys);
}

nlohmann::ordered_json ConfigCheck::Defaults() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const RemoteData::Key& key : RemoteData::Keys()) {
        std::visit(
            [&](const auto& slot) {
                using Slot = std::decay_t<decltype(slot)>;
                const std::string name(key.name);
                if constexpr (std::is_same_v<Slot, RemoteData::FloatKey>) out[name] = ShortestFloat(slot.defaultValue);
                else if constexpr (std::is_same_v<Slot, RemoteData::IntKey> || std::is_same_v<Slot, RemoteData::BoolKey>)
                    out[name] = slot.defaultValue;
                else out[name] = std::string(slot.defaultText);
            },
            key.slot);
    }
    return out;
}

} // namespace app
