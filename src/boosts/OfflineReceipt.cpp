#include "boosts/OfflineReceipt.h"

#include "economy/CalcUtils.h"
#include "platform/StdCompat.h"

#include <cmath>
#include <cstdio>

std::string OfflineReceipt::Text(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond) {
    std::string text = Hours(hoursAway) + " h away";
    if (hoursAway > maxHour) text += ", paid up to " + std::to_string(maxHour) + " h";
    text += " × " + Plain(hourMultiplier) + " s of income per hour × " + CalcUtils::FormatNumber(incomePerSecond) + "/s";
    return text;
}

std::string OfflineReceipt::Hours(double hours) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", hours);
    std::string text = buf;
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string OfflineReceipt::Plain(float value) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}
