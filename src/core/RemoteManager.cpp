/*
 * Loads the remote keys one after another in table order: each value is requested from the
 * service, parsed if it is text, checked against its rule, filled up to the number of maps if it
 * is a per-map array, and only then stored in RemoteData. There are two ways to fail. A value that
 * breaks its rule costs only its own key, while text that cannot be parsed ends the load and puts
 * that key and the later ones back to their defaults. LoadRemoteConfig reports the second case by
 * throwing; TryLoadRemoteConfig logs it and returns false.
 */
#include "core/RemoteManager.h"

#include "core/RemoteData.h"
#include "core/RemoteKeyRules.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

#include <stdexcept>
#include <string>

namespace {
// Entries missing for the later maps come from the built-in array (its last entry past its end),
// so every map has a price and an income whatever was served.
void FillMissingMaps(std::string_view name, std::vector<LargeNumber>& values, std::string_view defaultText, int mapCount) {
    // Served entries stay as they are, also those beyond mapCount. For example, "4,8K" served for
    // the starting income with 8 maps gets built-in entries 2 to 6, and map 7, past the end of the
    // seven defaults, repeats the last one, 256ab.
    const std::size_t served = values.size();
    if (mapCount <= 0 || served >= static_cast<std::size_t>(mapCount)) return;
    const std::vector<LargeNumber> defaults = RemoteData::ConvertStringToLargeNumberArray(defaultText);
    for (std::size_t i = served; i < static_cast<std::size_t>(mapCount); ++i)
        values.push_back(i < defaults.size() ? defaults[i] : defaults.back());
    engine::Log::Warning("remote config: \"" + std::string(name) + "\" has " + std::to_string(served) +
                         " entries for " + std::to_string(mapCount) + " maps; maps " + std::to_string(served) +
                         " to " + std::to_string(mapCount - 1) + " use the built-in entries");
}

// A served value outside its key's rule: the key keeps its built-in value and the load goes on.
void Refuse(engine::IRemoteConfig& service, const RemoteData::Key& key, const RemoteKeyRule& rule,
            const std::string& servedText, const std::string& broken) {
    // Only the kinds read as text fill servedText, so for an int, float or bool key the text is
    // fetched here for the log line.
    const std::string text = servedText.empty() ? service.GetString(key.name, "") : servedText;
    engine::Log::Warning("remote config: \"" + std::string(key.name) + "\" = \"" + text + "\" is refused (" +
                         std::string(rule.meaning) + ": " + broken + "); it keeps its built-in value");
    // An explicit reset, because the property may still hold a value from an earlier load.
    RemoteData::ResetKey(key);
}

// Reads one key into its property; a parse failure throws and leaves the property untouched.
// Returns false when the value broke the key's rule and the built-in value was kept.
bool LoadKey(engine::IRemoteConfig& service, const RemoteData::Key& key, int mapCount, std::string& servedText) {
    const std::string_view name = key.name;
    const RemoteKeyRule* rule = RemoteKeyRules::Find(name);
    return std::visit(
        [&](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            // Each branch returns its own type, so value gets exactly the type the slot points to.
            auto value = [&] {
                if constexpr (std::is_same_v<Slot, RemoteData::IntKey>) {
                    return service.GetInt(name, slot.defaultValue);
                } else if constexpr (std::is_same_v<Slot, RemoteData::FloatKey>) {
                    return service.GetFloat(name, slot.defaultValue);
                } else if constexpr (std::is_same_v<Slot, RemoteData::BoolKey>) {
                    return service.GetBool(name, slot.defaultValue);
                } else {
                    // Stored in the caller's string before parsing, so that LoadRemoteConfig can
                    // quote the text when the parser throws.
                    servedText = service.GetString(name, slot.defaultText);
                    if constexpr (std::is_same_v<Slot, RemoteData::NumberKey>)
                        return RemoteData::ConvertStringToLargeNumber(servedText);
                    else if constexpr (std::is_same_v<Slot, RemoteData::IntArrayKey>)
                        return RemoteData::ConvertStringToIntArray(servedText);
                    else
                        return RemoteData::ConvertStringToLargeNumberArray(servedText);
                }
            }();
            if (rule) {
                // The check comes before the filling, so it judges the served entries alone and
                // the entry number in its message matches the served text. It works on a copy;
                // value itself is still needed below.
                if (auto broken = rule->Check(RemoteValue(value))) {
                    Refuse(service, key, *rule, servedText, *broken);
                    return false;
                }
            }
            if constexpr (std::is_same_v<Slot, RemoteData::NumberArrayKey>) {
                if (key.IsPerMap()) FillMissingMaps(name, value, slot.defaultText, mapCount);
            }
            *slot.value = std::move(value);
            return true;
        },
        key.slot);
}
} // namespace

void RemoteManager::LoadRemoteConfig(engine::IRemoteConfig& service, int mapCount) {
    const auto keys = RemoteData::Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string servedText;
        try {
            LoadKey(service, keys[i], mapCount, servedText);
        } catch (const std::invalid_argument& error) {
            // Keys before i keep what was loaded. If row 17, DailyMissionSpendMoneyRequirement,
            // does not parse, rows 0 to 16 stay and rows 17 to 58 return to their defaults.
            for (std::size_t j = i; j < keys.size(); ++j) RemoteData::ResetKey(keys[j]);
            throw std::invalid_argument("cannot read \"" + std::string(keys[i].name) + "\" = \"" + servedText +
                                        "\" (" + error.what() + ")");
        }
    }
    // Reached only when no key threw, so listeners are not called after a parse failure; refused
    // values do not hold the event back.
    if (!RemoteSetupEvent.Empty()) RemoteSetupEvent.Invoke();
}

bool RemoteManager::TryLoadRemoteConfig(engine::IRemoteConfig& service, int mapCount) noexcept {
    try {
        LoadRemoteConfig(service, mapCount);
        // True does not mean that every served value was accepted, since a refusal is logged
        // without throwing.
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("remote config: ") + error.what() +
                           "; it and the keys after it keep their built-in values");
    } catch (...) {
        engine::Log::Error("remote config: the load failed; the keys from the failing one on keep their built-in values");
    }
    return false;
}

// Drops the listeners only; the values in RemoteData have their own ResetStatics.
void RemoteManager::ResetStatics() { RemoteSetupEvent.Clear(); }

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kResetRegistered = engine::StaticResets::Add(&RemoteManager::ResetStatics);
} // namespace
