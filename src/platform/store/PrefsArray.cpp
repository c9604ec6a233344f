/*
 * Packs arrays into Base64 text and splits 64-bit values into two ints, so both fit the entry
 * types that Prefs offers. The public array methods choose an element type and its tag, and the
 * two templates do the work. Elements travel as their raw 32 bits, so floats come back bit for
 * bit, NaNs included.
 */
#include "platform/store/PrefsArray.h"

#include "platform/store/Base64.h"
#include "platform/core/Log.h"
#include "platform/core/StdCompat.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
namespace {
// These values are written into saved data as the first byte, so changing them would make existing
// arrays unreadable.
enum ArrayType : std::uint8_t { kFloatArray = 0, kIntArray = 1 };

template <typename T>
void SetArray(Prefs& prefs, std::string_view key, std::span<const T> values, ArrayType type) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(type);
    for (T v : values) {
        const auto u = std::bit_cast<std::uint32_t>(v);
        // Shifting fixes the byte order whatever the machine uses. The int array {258} becomes the
        // bytes 1, 2, 1, 0, 0, type byte first.
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
    }
    prefs.SetString(key, Base64Encode(bytes));
}

template <typename T>
std::vector<T> GetArray(const Prefs& prefs, std::string_view key, ArrayType type, const char* kindName) {
    if (!prefs.HasKey(key)) return {};
    const auto bytes = Base64Decode(prefs.GetString(key));
    // One type byte plus four per element always leaves a remainder of 1: three elements take 13
    // bytes. Empty data leaves 0 and is refused too, so the type byte read below exists.
    if (!bytes || bytes->size() % 4 != 1) {
        Log::Error("Corrupt preference file for " + std::string(key));
        return {};
    }
    if ((*bytes)[0] != type) {
        Log::Error(std::string(key) + " is not a " + kindName + " array");
        return {};
    }
    std::vector<T> out;
    out.reserve(bytes->size() / 4);
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= std::uint32_t{(*bytes)[i + b]} << (8 * b);
        out.push_back(std::bit_cast<T>(u));
    }
    return out;
}

std::string Half(std::string_view key, const char* suffix) { return std::string(key) + suffix; }
} // namespace

void PrefsArray::SetFloatArray(Prefs& prefs, std::string_view key, std::span<const float> values) {
    SetArray(prefs, key, values, kFloatArray);
}

void PrefsArray::SetIntArray(Prefs& prefs, std::string_view key, std::span<const std::int32_t> values) {
    SetArray(prefs, key, values, kIntArray);
}

std::vector<float> PrefsArray::GetFloatArray(const Prefs& prefs, std::string_view key) {
    return GetArray<float>(prefs, key, kFloatArray, "Float");
}

std::vector<std::int32_t> PrefsArray::GetIntArray(const Prefs& prefs, std::string_view key) {
    return GetArray<std::int32_t>(prefs, key, kIntArray, "Int32");
}

void PrefsArray::SetLong(Prefs& prefs, std::string_view key, std::int64_t value) {
    // The split is done on unsigned bits, so negative values need no special case: -1 is stored as
    // -1 in both halves, and 5000000000 as 705032704 low and 1 high.
    const auto u = static_cast<std::uint64_t>(value);
    prefs.SetInt(Half(key, "_lowBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(u)));
    prefs.SetInt(Half(key, "_highBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32)));
}

std::int64_t PrefsArray::GetLong(const Prefs& prefs, std::string_view key, std::int64_t defaultValue) {
    const auto d = static_cast<std::uint64_t>(defaultValue);
    const auto low = static_cast<std::uint32_t>(
        prefs.GetInt(Half(key, "_lowBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(d))));
    const auto high = static_cast<std::uint32_t>(
        prefs.GetInt(Half(key, "_highBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(d >> 32))));
    // Both halves are unsigned here because a negative low half would otherwise be sign-extended
    // and overwrite the high bits.
    return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

} // namespace engine
