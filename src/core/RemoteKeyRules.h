#pragma once
// What each remote key may hold, from what it means: one rule per key of RemoteData::Keys(), read
// from the same row of the key table (core/RemoteKeyTable.cpp). Floats are finite; money is not negative; durations, frequencies and pauses
// are above zero; counts and levels stay within what a board can hold; a per-map array holds
// such entries. RemoteManager refuses a served value that breaks its key's rule (the key keeps
// its built-in value, with one log line) and loads the keys after it as usual; a configuration
// check reads the same table, so the check and the game never disagree.
//
// The rules are plain data (a kind and a range per key), readable without loading anything.

#include "core/LargeNumber.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The value of one key as the game holds it, whatever its kind.
using RemoteValue = std::variant<int, float, bool, LargeNumber, std::vector<LargeNumber>, std::vector<int>>;

enum class RemoteValueKind { Int, Float, Bool, Number, NumberArray, IntArray };

// The values (or, for an array, the entries) a key allows: from low, which itself is allowed
// only when lowAllowed, up to and including high.
struct RemoteRange {
    double low = -std::numeric_limits<double>::infinity();
    bool lowAllowed = true;
    double high = std::numeric_limits<double>::infinity();
};

struct RemoteKeyRule {
    std::string_view key;
    RemoteValueKind kind;
    std::string_view meaning; // "seconds of auto-tap per reward"
    RemoteRange range;        // unused for booleans

    // "a finite number, above 0 and at most 0.5", "every entry a finite amount of money, not
    // negative".
    std::string Rule() const;
    // The broken rule, naming the offending entry of an array, or nothing when value keeps it
    // (a value of another kind than the rule's breaks it too).
    std::optional<std::string> Check(const RemoteValue& value) const;
};

class RemoteKeyRules {
public:
    // The structural limits the counts and levels are held to. The shipped boards stay within
    // them (their content test checks it).
    static constexpr int kMostCapsOnABoard = 64;
    static constexpr int kMostRingsOnABoard = 16;
    // Far below level 295, where the single-precision price factor 1.35^level overflows.
    static constexpr int kHighestLevelCap = 100;
    // The longest duration, period or pause: a week, in seconds.
    static constexpr double kLongestSeconds = 7 * 24 * 3600;

    // Every rule, in the order of RemoteData::Keys(), made from its rows.
    static std::span<const RemoteKeyRule> All();
    // The rule of one key, or null for a key the game does not have.
    static const RemoteKeyRule* Find(std::string_view key);
};
