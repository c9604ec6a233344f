/*
 * Turns loosely typed configuration values into the type a getter asks for, falling back to the
 * caller's default with a warning when a value does not fit. Loading fills one map from JSON, and
 * the program fills another with plain texts. A getter looks its key up in the second map, then
 * the first, and passes what it finds through one shared template with a converter for its type.
 * Since set values are texts, the number and boolean converters also read strings. The not-ready
 * state hides both maps without emptying them.
 */
#include "platform/services/JsonRemoteConfig.h"

#include "platform/core/CheckedJsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/StdCompat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace engine {
namespace {
std::string_view Trim(std::string_view s) {
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    return s;
}

// Parses the text only if all of it is one T, so "12abc" and an empty text give nothing rather
// than 12 or 0; a number that T cannot hold is refused as well.
template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its
    // plus and fails, where dropping it would have given -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ToInt(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        const auto i = v.get<long long>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    // A float counts when it is whole: 3.0 gives 3 and 3.5 gives nothing. The range test has to
    // come before the cast, since casting a double outside int's range is undefined.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    if (v.is_string()) return ReadWhole<int>(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> ToFloat(const nlohmann::json& v) {
    if (v.is_number()) {
        // Beyond float range the conversion is undefined; the text form refuses it too.
        const double d = v.get<double>();
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (v.is_string()) return ReadWhole<float>(v.get_ref<const std::string&>());
    return std::nullopt;
}

// Takes booleans, the integers 0 and 1, and the texts true, false, 1 and 0 in any letter case with
// blanks around them; 2, 1.0 and "yes" give nothing.
std::optional<bool> ToBool(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer() || v.is_number_unsigned()) {
        const auto i = v.get<long long>();
        if (i == 0 || i == 1) return i == 1;
        return std::nullopt;
    }
    if (v.is_string()) {
        std::string s(Trim(v.get_ref<const std::string&>()));
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
    }
    return std::nullopt;
}

// As JSON writes it; bytes that are not UTF-8 (a value set by the program) show as U+FFFD
// instead of raising the library's type error.
std::string Shown(const nlohmann::json& v) { return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Strings as they are, numbers and booleans as JSON writes them, an array as a comma list.
std::optional<std::string> ToText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return Shown(v);
    // [1, "a", true] becomes 1,a,true and an empty array an empty text. One element that is null,
    // an object or another array refuses the whole list. Commas inside an element are not escaped,
    // so ["a,b"] and ["a", "b"] read the same.
    if (v.is_array()) {
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto piece = v[i].is_array() ? std::nullopt : ToText(v[i]);
            if (!piece) return std::nullopt;
            if (i > 0) joined += ',';
            joined += *piece;
        }
        return joined;
    }
    return std::nullopt;
}

// The served value as a number, when it is one or a text of one; a text beyond a double reads
// as infinite. For telling a value too large for its key from one that is no number at all.
std::optional<double> AsNumber(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    std::string_view text = Trim(v.get_ref<const std::string&>());
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a range error from_chars still reports where the number's text ended, so trailing
    // characters are ruled out before the error is examined: "1e999x" is no number, while "1e999"
    // is infinite.
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return error == std::errc() ? std::optional<double>(value) : std::nullopt;
}

// What a getter reads, and the numbers its type holds (none for true or false).
template <class T>
struct Reading {
    std::optional<T> (*convert)(const nlohmann::json&);
    const char* typeName; // "an integer"
    double lowest = 0, highest = 0;
    const char* holds = nullptr; // "a whole number from -2147483648 to 2147483647"
};

template <class T>
T Served(const nlohmann::json* v, std::string_view key, T defaultValue, const Reading<T>& reading) {
    if (!v) return defaultValue;
    if (auto value = reading.convert(*v)) return *value;
    const auto number = reading.holds ? AsNumber(*v) : std::nullopt;
    // Picks the wording of the warning: for an int key 1e300 lies outside the range and is called
    // beyond it, while 3.5 lies inside, so it is said not to be an integer.
    const bool beyond = number && !(*number >= reading.lowest && *number <= reading.highest);
    Log::Warning("remote config: \"" + std::string(key) + "\" = " + Shown(*v) +
                 (beyond ? std::string(" is beyond what the key holds (") + reading.holds + ")"
                         : std::string(" is not ") + reading.typeName) +
                 "; using the built-in value");
    return defaultValue;
}

} // namespace

bool JsonRemoteConfig::LoadFile(const std::filesystem::path& file) {
    // Emptied before any check, so a failed reload leaves no values from the earlier file.
    fileValues_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Info("remote config: no file at " + file.string() + "; serving the built-in values");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Log::Error("remote config: cannot read " + file.string() + "; serving the built-in values");
        return false;
    }
    return LoadText(text.str(), file.string());
}

bool JsonRemoteConfig::LoadText(std::string_view json, std::string_view source) {
    fileValues_.clear();
    CheckedJson read = CheckedJsonReader::Parse(json, source);
    if (!read) {
        Log::Error("remote config: " + read.error + "; serving the built-in values");
        return false;
    }
    nlohmann::json& root = *read.document;
    if (!root.is_object()) {
        Log::Error("remote config: " + std::string(source) + " line 1: the file must be one JSON object of keys; "
                   "serving the built-in values");
        return false;
    }
    for (auto& [key, value] : root.items()) {
        // A null member is skipped, so its key counts as absent and gets the default without a
        // warning. Moving the others out avoids a copy and lets them outlive the parsed document.
        if (!value.is_null()) fileValues_.emplace(key, std::move(value));
    }
    return true;
}

// The text is stored as a JSON string even when it looks like a number, and each getter converts
// it on reading: "1" can be read as the integer 1, the float 1, true or the text itself.
void JsonRemoteConfig::SetValue(std::string_view key, std::string_view text) {
    setValues_.insert_or_assign(std::string(key), nlohmann::json(std::string(text)));
}

void JsonRemoteConfig::ClearValue(std::string_view key) {
    // Erases by iterator because std::map's erase accepts a string_view key only from C++23. A
    // file value under the same key shows again afterwards.
    if (auto it = setValues_.find(key); it != setValues_.end()) setValues_.erase(it);
}

void JsonRemoteConfig::Clear() {
    fileValues_.clear();
    setValues_.clear();
}

// The pointer refers into one of the maps, so it must not be kept across a call that changes the
// values.
const nlohmann::json* JsonRemoteConfig::Find(std::string_view key) const {
    if (!ready_) return nullptr;
    if (auto it = setValues_.find(key); it != setValues_.end()) return &it->second;
    if (auto it = fileValues_.find(key); it != fileValues_.end()) return &it->second;
    return nullptr;
}

int JsonRemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    static const Reading<int> kInt{&ToInt, "an integer", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                   "a whole number from -2147483648 to 2147483647"};
    return Served<int>(Find(key), key, defaultValue, kInt);
}

float JsonRemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    // The lower bound is minus max(), because min() for a float is the smallest positive normal
    // value.
    static const Reading<float> kFloat{&ToFloat, "a number", -std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::max(), "a number of at most 3.4e38 either side of 0"};
    return Served<float>(Find(key), key, defaultValue, kFloat);
}

bool JsonRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    static const Reading<bool> kBool{&ToBool, "true or false"};
    return Served<bool>(Find(key), key, defaultValue, kBool);
}

std::string JsonRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    static const Reading<std::string> kText{&ToText, "a text"};
    return Served<std::string>(Find(key), key, std::string(defaultValue), kText);
}

} // namespace engine
