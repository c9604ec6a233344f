#pragma once
// The whole store as one line of text a player can carry to another device or keep somewhere
// safe: "extruder-save-v1:" (the format version), the Base64 of the zlib-compressed JSON of the
// typed entries, ":" and the CRC-32 of everything before it in eight hex digits.
//
// Reading never trusts the text: its length, the unpacked size and the JSON nesting are bounded
// (a small text cannot unpack into gigabytes), and every entry must have a key and a value of
// its stated type. Any failure gives the reason a player can act on and no entries.

#include "platform/store/IPrefsBackend.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveText {
public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kPrefix = "extruder-save-v";
    // Far beyond any real store (a few kilobytes); the bounds only stop hostile texts.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;
    static constexpr std::size_t kMaxJsonBytes = 8u << 20;
    static constexpr std::size_t kMaxEntries = 100'000;
    static constexpr int kMaxJsonDepth = 8;

    // What kind of text a refused one was, for a message that tells a player what to do.
    enum class Refusal { None, NotASave, Damaged, NewerVersion };

    struct Decoded {
        std::optional<PrefEntries> entries; // nothing when the text was refused
        std::string error;                  // why, in full (the command line prints it)
        Refusal refusal = Refusal::None;
    };

    // Entries in key order, so the same store always gives the same text.
    static std::string Encode(PrefEntries entries);
    // Surrounding white space (a pasted line break) is ignored.
    static Decoded Decode(std::string_view text);

    // The text around a JSON document, or around bytes taken for its packed form, with a good
    // checksum whatever they hold: Encode's last steps, which the fuzzing of Decode uses to
    // reach past the checksum.
    static std::string FromJson(std::string_view json);
    static std::string FromPacked(const std::vector<std::uint8_t>& packed);
};

} // namespace engine
