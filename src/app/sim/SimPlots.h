#pragma once
// The report's plots, drawn with PLplot's SVG device: balance and income per second over player
// hours (log scale, one curve per bot label: its first run), hours to each map per bot label,
// and the price curves of every map for each upgrade.

#include "app/sim/SimPrices.h"
#include "app/sim/SimRun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app {

class SimPlots {
public:
    // Writes balance.svg, income.svg, maps.svg and prices-<upgrade>.svg into folder, and
    // prices-<upgrade>-<n>.svg for the n-th price set that differs from the first; returns the
    // names written.
    static std::vector<std::string> Write(const std::filesystem::path& folder, const std::vector<SimRunResult>& results,
                                          const std::vector<SimPriceSet>& prices);
};

} // namespace app
