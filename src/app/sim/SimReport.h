#pragma once
// What the sim prints and writes. The table (standard output): per bot label, the median over
// its runs of the player time to each milestone, as h:mm:ss. The report folder: milestones.csv
// (bot, run, what, player seconds, game seconds, balance), timeline.csv (every simulated
// minute), purchases.csv, prices.csv (every map's price curves from the configuration the runs
// read), the plots (plots/*.svg) and index.html, which shows them with the milestone table and
// needs nothing from the network.

#include "app/sim/SimRun.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SimReport {
public:
    static std::string ClockText(double seconds); // 3725 -> "1:02:05"
    // Milestones in the order the game reaches them (maps, boosts, the last levels of each map).
    static std::vector<std::string> MilestoneOrder(const std::vector<SimRunResult>& results);
    // The median player seconds to what over the runs of label that reached it.
    static std::optional<double> MedianSeconds(const std::vector<SimRunResult>& results, const std::string& label,
                                               const std::string& what);
    // The share-th percentile (0.1, 0.5, 0.9) of the same, between the nearest ranks.
    static std::optional<double> PercentileSeconds(const std::vector<SimRunResult>& results, const std::string& label,
                                                   const std::string& what, double share);
    static double Percentile(std::vector<double> values, double share); // values not empty
    // "0:42:10", or with several runs "0:42:10 (0:40:02-0:45:31)": the median, the 10th and 90th
    // percentiles, and "n/m" when only n of the m runs reached it; "-" when none did.
    static std::string MilestoneCell(const std::vector<SimRunResult>& results, const std::string& label,
                                     const std::string& what);
    static std::vector<std::string> Labels(const std::vector<SimRunResult>& results);

    static void PrintTable(const std::vector<SimRunResult>& results, std::ostream& out);
    // configFile: the remote configuration whose prices go in prices.csv (none: the defaults).
    // False, with the reason in error, when a file could not be written.
    static bool Write(const std::filesystem::path& folder, const std::vector<SimRunResult>& results,
                      const std::optional<std::string>& configFile, std::string& error);
    static std::string MilestonesCsv(const std::vector<SimRunResult>& results);
};

} // namespace app
