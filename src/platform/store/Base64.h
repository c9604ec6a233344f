#pragma once
// Standard Base64 with padding, for the preference arrays and the save text. Decoding is strict:
// a character outside the alphabet, a bad length or bad padding gives nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace engine
