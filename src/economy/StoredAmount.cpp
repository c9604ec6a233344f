#include "economy/StoredAmount.h"

#include "core/CalcUtils.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

LargeNumber StoredAmount::Read(float mantissa, std::int32_t exponent, std::string_view key, long long entry) {
    const LargeNumber stored(static_cast<double>(mantissa), exponent);
    constexpr std::int64_t kLargest = CalcUtils::kLargestExponent;
    // A mantissa of 10 or more (a float can hold up to 3.4e38) moves the exponent too: the amount
    // as a whole is what is held.
    if (!stored.IsFinite() || (stored.Exponent() >= -kLargest && stored.Exponent() <= kLargest)) return stored;
    const LargeNumber held(stored.Mantissa(), std::clamp(stored.Exponent(), -kLargest, kLargest));
    const std::string where = "\"" + std::string(key) + "\"" + (entry >= 0 ? " entry " + std::to_string(entry) : "");
    engine::Log::Error("The stored " + where + " holds " + std::to_string(exponent) +
                       ", an amount of " + stored.ToGeneralString() + " that no play reaches; it reads as " +
                       held.ToGeneralString());
    return held;
}
