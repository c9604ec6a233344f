#pragma once
// The remote-configuration substitute: serves the values of a JSON file, one member per key
// ({"KnifeRotationPerSecond": 0.1, "MoneyForNextLevelArray_v1": "1M,1B,2T,6aa,6ab,12ac,24ad"}),
// plus values set by the program (the headless runner's `remote KEY VALUE`), which win over the
// file and stay when the file is read again. Absent keys get the caller's default. Owned by the
// app, which passes the path from the command line or the data folder.
//
// A file that is not valid JSON, not one object, or that the checked reader refuses (a number
// beyond a double, nesting deeper than its limit) is logged as an error with its path and the
// reason and serves nothing. A served value of the wrong type for a getter, or a number beyond
// what the getter's type holds (1e300 for an int, 1e39 for a float), is logged as a warning that
// says which, and the getter's default is returned.

#include "platform/services/IRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class JsonRemoteConfig final : public IRemoteConfig {
public:
    JsonRemoteConfig() = default;
    explicit JsonRemoteConfig(const std::filesystem::path& file) { LoadFile(file); }

    // Replaces the file's values. A missing file serves nothing (info line); an unreadable or
    // invalid one serves nothing (error line). Returns whether values were read.
    bool LoadFile(const std::filesystem::path& file);
    // As LoadFile, from text; source names it in messages.
    bool LoadText(std::string_view json, std::string_view source = "remote config text");

    // Serves text for key from now on, as the service would serve a string.
    void SetValue(std::string_view key, std::string_view text);
    void ClearValue(std::string_view key);
    // Forgets the file's values and the set ones.
    void Clear();
    // A service that has not fetched yet serves only defaults.
    void SetReady(bool ready) { ready_ = ready; }

    bool IsReady() const override { return ready_; }
    bool HasValue(std::string_view key) const override { return Find(key) != nullptr; }
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

private:
    using Values = std::map<std::string, nlohmann::json, std::less<>>;
    const nlohmann::json* Find(std::string_view key) const;

    Values fileValues_;
    Values setValues_;
    bool ready_ = true;
};

} // namespace engine
