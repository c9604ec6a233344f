/*
 * Converts between bytes and text by packing three bytes, or four letters of six bits, into one
 * 24-bit number and slicing it the other way. A short last group is filled with zero bits and
 * marked with equals signs, which decoding counts to know how many bytes to give back.
 */
#include "platform/store/Base64.h"

#include <algorithm>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = std::uint32_t{bytes[i]} << 16;
        if (n > 1) chunk |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2) chunk |= bytes[i + 2];
        // n bytes need n + 1 letters and the rest is padding: the single byte 0x4D splits into the
        // six-bit values 19 and 16 and gives "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

namespace {
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

// Strict standard Base64 with padding; anything else is damaged text.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is recognised only at the end of the last group; an equals sign elsewhere goes
        // to Base64Value, which refuses it. "TQ==" has pad 2 and yields 3 - 2 = 1 byte, 0x4D.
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

} // namespace engine
