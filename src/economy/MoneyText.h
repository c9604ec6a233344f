#pragma once
// The money text (CalcUtils::FormatNumber) of the last value asked for, kept: a label refreshed
// every frame, such as the income per second, is formatted again only when its value changes,
// bit for bit (so 0 and -0, or two different NaNs, are never taken for each other). Owned by the
// component whose label it is.

#include "core/LargeNumber.h"

#include <cstdint>
#include <string>

class MoneyText {
public:
    const std::string& Of(const LargeNumber& value);

private:
    bool has_ = false;
    std::uint64_t mantissaBits_ = 0;
    std::int64_t exponent_ = 0;
    std::string text_;
};
