#pragma once
// Arrays and 64-bit values on top of the preference store, for the income meter's lists and the
// game clock's dates. An array is one string entry: the Base64 text of a type byte (0 float,
// 1 int) followed by four little-endian bytes per element. A 64-bit value is two int entries,
// key + "_lowBits" and key + "_highBits". Stateless; callers pass the store.

#include "platform/store/Prefs.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class PrefsArray {
public:
    static void SetFloatArray(Prefs& prefs, std::string_view key, std::span<const float> values);
    static void SetIntArray(Prefs& prefs, std::string_view key, std::span<const std::int32_t> values);
    // An absent key gives an empty array; damaged text or an array of the other kind logs an
    // error naming the key and gives an empty array.
    static std::vector<float> GetFloatArray(const Prefs& prefs, std::string_view key);
    static std::vector<std::int32_t> GetIntArray(const Prefs& prefs, std::string_view key);

    static void SetLong(Prefs& prefs, std::string_view key, std::int64_t value);
    // An absent half takes that half of defaultValue.
    static std::int64_t GetLong(const Prefs& prefs, std::string_view key, std::int64_t defaultValue);
};

} // namespace engine
