#pragma once
// The pacing half of `extruder config check`: the simulator's payback and ads bots play the
// checked file and the reference (the built-in values, or --against FILE) with the same seed,
// and the table sets the two side by side with the change in per cent: player time to each map,
// and income per second at 1 h, 6 h and 24 h of play.

#include "app/cli/ConfigMain.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class PacingComparison {
public:
    struct Row {
        std::string bot;
        std::string what; // "map 1", "income at 1h"
        std::optional<double> reference, checked;
        std::string unit; // "h:mm:ss" or "per second"
    };
    using Table = std::vector<Row>;

    static std::optional<Table> Run(const ConfigCheckOptions& options, std::string& error);
    static void Print(const Table& table, std::ostream& out);
    static nlohmann::ordered_json ToJson(const Table& table);
};

} // namespace app
