#pragma once
// The pacing a designer reads off the runs of one bot label, per map: when the map was entered,
// when every upgrade stood at its last level, how long the player then waited for the next map,
// the longest wait between two purchases and when it began, and the advertisements watched
// against the time played there; per day of a session plan, how far the player had got by the
// end of the day. Times are medians over the runs that got there.

#include "app/sim/SimRun.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct SimMapPacing {
    int map = 0;
    int runs = 0; // runs that entered the map
    std::optional<double> entered, allTop, waitForNext;
    double longestGap = 0, longestGapAt = 0; // of the run with the median longest gap
    double ads = 0, adSeconds = 0, playSeconds = 0; // per run, on average
};

struct SimDayReach {
    int day = 1; // 1: the day the runs start
    bool partial = false; // the runs end before this day does
    int map = 0;  // the median map stood on at the end of the day
    int countLevel = 0, speedLevel = 0, incomeLevel = 0; // of the median run
    double playedSeconds = 0; // play time up to the end of the day, median
};

class SimPacing {
public:
    static std::vector<SimMapPacing> PerMap(const std::vector<SimRunResult>& results, const std::string& label);
    // Only for runs that played a session plan; empty otherwise.
    static std::vector<SimDayReach> ByDay(const std::vector<SimRunResult>& results, const std::string& label);
    // Device seconds since the first start to a milestone as "day 2, session 3 (10:42)": the
    // day of the device clock, the session of that day, the clock time; "-" when no run got there.
    static std::string DeviceCell(const std::vector<SimRunResult>& results, const std::string& label,
                                  const std::string& what);
    // Device seconds of the start clock past its midnight.
    static double StartSecondsOfDay();
};

} // namespace app
