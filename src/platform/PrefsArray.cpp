#include "platform/PrefsArray.h"

#include "platform/Log.h"

#include <array>
#include <bit>
#include <optional>
#include <string>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
enum ArrayType : std::uint8_t { kFloatArray = 0, kIntArray = 1 };

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = std::uint32_t{bytes[i]} << 16;
        if (n > 1) chunk |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2) chunk |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict standard Base64 with padding; anything else is damaged text.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int v = k < 4 - pad ? Base64Value(text[i + k]) : 0;
            if (v < 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
        }
        for (std::size_t k = 0; k < 3 - pad; ++k) out.push_back(static_cast<std::uint8_t>(chunk >> (16 - 8 * k)));
    }
    return out;
}

template <typename T>
void SetArray(Prefs& prefs, std::string_view key, std::span<const T> values, ArrayType type) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(type);
    for (T v : values) {
        const auto u = std::bit_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
    }
    prefs.SetString(key, Base64Encode(bytes));
}

template <typename T>
std::vector<T> GetArray(const Prefs& prefs, std::string_view key, ArrayType type, const char* kindName) {
    if (!prefs.HasKey(key)) return {};
    const auto bytes = Base64Decode(prefs.GetString(key));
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
    return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

} // namespace engine
