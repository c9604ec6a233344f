#pragma once
// An amount of money as the store keeps it, a single-precision mantissa and a 32-bit exponent,
// read back as the game believes it. The wallet (its balance and the day's spend) and the income
// meter (every map's idle income) read their stored amounts through here.
//
// No play can reach an amount the notation cannot write with its group letters: an exponent
// past 10^2042 (or below 10^-2042, the same distance on the small side) comes from an edited or
// damaged store, and the label would show it in scientific form. Such an amount is held to that
// exponent, its mantissa kept, with one log line naming the key.

#include "core/LargeNumber.h"

#include <cstdint>
#include <string_view>

class StoredAmount {
public:
    // mantissa x 10^exponent, normalised, its exponent held to +-CalcUtils::kLargestExponent.
    // The log line names the exponent's key, and its entry for an array (entry -1: no array).
    static LargeNumber Read(float mantissa, std::int32_t exponent, std::string_view key, long long entry = -1);
};
