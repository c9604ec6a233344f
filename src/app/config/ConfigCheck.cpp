#include "app/config/ConfigCheck.h"

#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "core/RemoteKeyRules.h"
#include "core/RemoteManager.h"
#include "platform/core/CheckedJsonReader.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/core/NearestName.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
using Severity = FindingSeverity;
using Member = engine::JsonTextPosition::Member;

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

// What the file serves and where each key stands: at its last occurrence, the one the game reads.
struct Served {
    const nlohmann::json& document;
    std::map<std::string, engine::TextPosition> where;
};

std::string OnLine(const Served& served, const std::string& key) {
    const auto it = served.where.find(key);
    return it == served.where.end() || !it->second ? "" : " (line " + std::to_string(it->second.line) + ")";
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

// A key the game cannot read takes every key it reads after it down with it; those this file
// serves are the ones a tuner loses, so they are named.
std::string KeptBack(const std::string& key, const Served& served) {
    const auto keys = RemoteData::Keys();
    auto it = std::find_if(keys.begin(), keys.end(), [&key](const RemoteData::Key& k) { return k.name == key; });
    std::vector<std::string> lost;
    for (it = it == keys.end() ? it : it + 1; it != keys.end(); ++it) {
        const std::string name(it->name);
        if (served.document.contains(name) && !served.document[name].is_null())
            lost.push_back("\"" + name + "\"" + OnLine(served, name));
    }
    const std::string text = "; the game keeps the built-in value of it and of every key it reads after it";
    if (lost.empty()) return text + " (this file serves none of those)";
    return text + ", so " + Listed(lost) + " of this file " + (lost.size() == 1 ? "keeps its" : "keep theirs") + " too";
}

void AddKeyFindings(const std::string& key, const nlohmann::json& value, const Served& served,
                    std::vector<ConfigFinding>& out) {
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
        out.push_back({Severity::Error, key, *said.thrown + KeptBack(key, served)});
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

std::string Money(const LargeNumber& v) { return RemoteData::ConvertLargeNumberToString(v); }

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
                    out.push_back({Severity::Warning, served(u.base) ? u.base : u.max,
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

// "line 7", or "line 7, column 30" where another of the places is on the same line.
std::string Place(const engine::TextPosition& p, const std::vector<engine::TextPosition>& all) {
    const bool shared = std::count_if(all.begin(), all.end(), [&p](const auto& q) { return q.line == p.line; }) > 1;
    return "line " + std::to_string(p.line) + (shared ? ", column " + std::to_string(p.column) : "");
}

// A key written more than once: the reader keeps the last value without a word, so the earlier
// ones are edits a tuner believes are served. One warning, where the key first stands.
void AddRepeats(const ConfigCheck::Members& members, std::vector<ConfigFinding>& out) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<engine::TextPosition>> places;
    for (const auto& m : members) {
        auto& at = places[m.key];
        if (at.empty()) order.push_back(m.key);
        at.push_back(m.position);
    }
    for (const std::string& key : order) {
        const auto& at = places[key];
        if (at.size() < 2) continue;
        std::vector<std::string> named;
        for (const auto& p : at) named.push_back(Place(p, at));
        const std::string times = at.size() == 2 ? "twice" : std::to_string(at.size()) + " times";
        out.push_back({Severity::Warning, key,
                       "given " + times + ", at " + Listed(named) + "; the game reads only the last one, at " +
                           named.back(),
                       at.front().line, at.front().column});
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

ConfigCheck::Result ConfigCheck::CheckDocument(const nlohmann::json& document, const Members& members) {
    Result result;
    if (!document.is_object()) {
        result.findings.push_back({Severity::Error, "", "the file must be one JSON object of keys; the game serves nothing from it"});
        return result;
    }
    Served served{document, {}};
    for (const Member& m : members) served.where[m.key] = m.position;
    AddRepeats(members, result.findings);
    // The values the game takes, judged together: a key it drops keeps its built-in value, and
    // must not take the keys after it down with it here.
    nlohmann::json taken = nlohmann::json::object();
    for (const auto& [key, value] : document.items()) {
        const int before = result.Errors();
        AddKeyFindings(key, value, served, result.findings);
        if (result.Errors() == before) taken[key] = value;
    }
    AddPacingFindings(taken, result.findings);
    AddPlausibilityFindings(taken, result.findings);
    // Each finding stands where the key the game reads stands, and the report follows the file.
    for (ConfigFinding& f : result.findings) {
        const auto it = served.where.find(f.key);
        if (f.line == 0 && it != served.where.end()) {
            f.line = it->second.line;
            f.column = it->second.column;
        }
    }
    std::stable_sort(result.findings.begin(), result.findings.end(), [](const ConfigFinding& a, const ConfigFinding& b) {
        return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    });
    return result;
}

ConfigCheck::Result ConfigCheck::CheckText(const std::string& text, const std::string& source) {
    const engine::CheckedJson read = engine::CheckedJsonReader::Parse(text, source);
    Result result;
    if (!read) {
        result.findings.push_back({Severity::Error, "", read.reason + "; the game serves nothing from it",
                                   read.position.line, read.position.column});
        return result;
    }
    result = CheckDocument(*read.document, engine::JsonTextPosition::TopLevelMembers(text));
    if (!read.document->is_object()) {
        const auto start = text.find_first_not_of(" \t\r\n");
        const engine::TextPosition at = engine::JsonTextPosition::At(text, start == std::string::npos ? 0 : start);
        result.findings.front().line = at.line;
        result.findings.front().column = at.column;
    }
    return result;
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
