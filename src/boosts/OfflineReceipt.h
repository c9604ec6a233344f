#pragma once
// The one line under the offline amount that says how it was reached, so a player sees why they
// got what they got: the hours away (and the cap, when it was reached), the seconds of income paid
// for each hour, and the income per second in the game's notation:
//     "3.5 h away × 30 s of income per hour × 100/s"
//     "30 h away, paid up to 10 h × 30 s of income per hour × 100/s"
// Hours are written to a tenth; the income goes through CalcUtils::FormatNumber like every amount.

#include "economy/LargeNumber.h"

#include <string>

class OfflineReceipt {
public:
    static std::string Text(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond);
    // A tenth at most, with no trailing ".0" (3.5, 1, 30).
    static std::string Hours(double hours);
    // The shortest text that reads back as the same float (2, 1.5, 30).
    static std::string Plain(float value);
};
