#pragma once
// The report's plots, drawn with PLplot's SVG device (opened when the first is drawn: Plplot),
// on white with a palette in which every curve is told apart, a legend beside the plot that
// holds every name whole, money axes in the game's own notation with a tick every three
// decades, and the session starts of a session plan marked (dashed grey, from the first run
// shown). Over player hours, one curve per bot label (its first run): the balance and the income
// per second (no line where the income is zero), the map stood on, the wait between two
// purchases and the seconds of income each purchase cost (its price over the income per second
// when it was bought); and the price curves of every map for each upgrade.

#include "app/sim/SimPrices.h"
#include "app/sim/SimRun.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SimPlots {
public:
    // Writes balance.svg, income.svg, maps.svg, waits.svg, payback.svg and prices-<upgrade>.svg
    // into folder, and prices-<upgrade>-<n>.svg for the n-th price set whose prices of that
    // upgrade differ from the first; returns the names written. Nothing, with the reason in
    // error, when PLplot cannot be opened.
    static std::optional<std::vector<std::string>> Write(const std::filesystem::path& folder,
                                                         const std::vector<SimRunResult>& results,
                                                         const std::vector<SimPriceSet>& prices, std::string& error);
};

} // namespace app
