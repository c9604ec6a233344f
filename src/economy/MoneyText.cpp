#include "economy/MoneyText.h"

#include "core/CalcUtils.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks

const std::string& MoneyText::Of(const LargeNumber& value) {
    const auto bits = std::bit_cast<std::uint64_t>(value.Mantissa());
    if (!has_ || bits != mantissaBits_ || value.Exponent() != exponent_) {
        char buf[CalcUtils::kTextSize];
        text_.assign(buf, CalcUtils::WriteNumber(value, buf)); // keeps the string's own buffer
        mantissaBits_ = bits;
        exponent_ = value.Exponent();
        has_ = true;
    }
    return text_;
}
