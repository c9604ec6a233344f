#pragma once
// The game's money notation for the player: 4.00, 999.99, 1.5K, 1.28AC. Every money label goes
// through FormatNumber, several times a second (the income label while the board's speed ramps,
// the balance at every cut), so it builds its text on the stack and returns one string (short
// enough for the small-string buffer in the usual cases); WriteNumber writes the same text into a
// caller's buffer. Static, stateless apart from the two tables below, which are built on first use.

#include "core/LargeNumber.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class CalcUtils {
public:
    // Code of "a": two-letter groups count from it.
    static const int charA;
    // Groups 0 to 4 have their own letters; from units.size() on, groups are two letters.
    static const std::map<int, std::string> units;
    // The last group with letters is ZZ (1000^680), so the largest power of ten the notation
    // writes with letters is 10^2042 ("999.99ZZ"); past it there is only the scientific form.
    static constexpr int kLastLetterGroup = 5 + 26 * 26 - 1;
    static constexpr std::int64_t kLargestExponent = 3 * static_cast<std::int64_t>(kLastLetterGroup) + 2;

    // Below 10 (zero and negatives included): two decimals. Otherwise the value in groups of
    // 1000 with at most two decimals (halves to even) and the group's letters. The group is chosen
    // before rounding, so 999 996 shows 1000K.
    static std::string FormatNumber(LargeNumber value);
    // The same text written into buf (no terminator); returns the length.
    static constexpr std::size_t kTextSize = LargeNumber::kTextBufferSize + 8;
    static std::size_t WriteNumber(const LargeNumber& value, char* buf);
};
