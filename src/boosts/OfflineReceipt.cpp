#include "boosts/OfflineReceipt.h"

#include "economy/CalcUtils.h"
#include "platform/StdCompat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string OfflineReceipt::Text(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond,
                                 int mapsEarning) {
    std::string text = Duration(hoursAway) + " away";
    if (hoursAway > maxHour) text += ", paid up to " + std::to_string(maxHour) + " h";
    text += " × " + Plain(hourMultiplier) + " s of income per hour × " + CalcUtils::FormatNumber(incomePerSecond) + "/s";
    if (mapsEarning > 1) text += " (all " + std::to_string(mapsEarning) + " maps)";
    return text;
}

std::string OfflineReceipt::Duration(double hours) {
    const double minutes = std::round(std::max(hours, 0.0) * 60.0);
    const long long whole = minutes < 9.0e15 ? static_cast<long long>(minutes) : 0;
    const long long h = whole / 60, m = whole % 60;
    if (h == 0) return std::to_string(m) + " min";
    std::string text = std::to_string(h) + " h";
    if (m != 0) text += " " + std::to_string(m) + " min";
    return text;
}

std::string OfflineReceipt::Plain(float value) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}
