#pragma once
// The one line under the offline amount that says how it was reached, so a player sees why they
// got what they got: the exact time away (and the cap, when it was reached), the seconds of
// income paid for each hour, and the income per second in the game's notation. That income is
// every map's together, not the one on screen the HUD shows, so with more than one map the line
// says so:
//     "3 h 30 min away × 30 s of income per hour × 100/s"
//     "30 h away, paid up to 10 h × 30 s of income per hour × 3.31K/s (all 3 maps)"
// The headline above it rounds the hours to whole ones; the time here is to the minute, so the
// two never disagree by more than that rounding. The income goes through CalcUtils::FormatNumber
// like every amount.

#include "core/LargeNumber.h"

#include <string>

class OfflineReceipt {
public:
    static std::string Text(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond,
                            int mapsEarning);
    // To the nearest minute, with no empty part: "3 h 30 min", "1 h", "45 min".
    static std::string Duration(double hours);
    // The shortest text that reads back as the same float (2, 1.5, 30).
    static std::string Plain(float value);
};
