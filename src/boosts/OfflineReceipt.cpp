#include "boosts/OfflineReceipt.h"

#include "core/CalcUtils.h"
#include "frame/Strings.h"
#include "platform/core/StdCompat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string OfflineReceipt::Text(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond,
                                 int mapsEarning) {
    using Mirel::UI::Strings;
    std::string text = Strings::Format("{0} away", {Duration(hoursAway)});
    if (hoursAway > maxHour) text += Strings::Format(", paid up to {0} h", {std::to_string(maxHour)});
    text += Strings::Format(" × {0} s of income per hour × {1}/s", {Plain(hourMultiplier), CalcUtils::FormatNumber(incomePerSecond)});
    if (mapsEarning > 1) text += Strings::Format(" (all {0} maps)", {std::to_string(mapsEarning)});
    return text;
}

std::string OfflineReceipt::Duration(double hours) {
    const double minutes = std::round(std::max(hours, 0.0) * 60.0);
    const long long whole = minutes < 9.0e15 ? static_cast<long long>(minutes) : 0;
    const long long h = whole / 60, m = whole % 60;
    using Mirel::UI::Strings;
    if (h == 0) return Strings::Format("{0} min", {std::to_string(m)});
    std::string text = Strings::Format("{0} h", {std::to_string(h)});
    if (m != 0) text += " " + Strings::Format("{0} min", {std::to_string(m)});
    return text;
}

std::string OfflineReceipt::Plain(float value) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}
