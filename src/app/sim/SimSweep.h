#pragma once
// `extruder sim sweep GRID.json`: a grid of remote keys and the values to try,
//   {"KnifeRotationPerSecond": [0.05, 0.075, 0.1], "CountIncreasePowerCoef": [1.3, 1.35]}
// expands to one variant per combination (here six), each played by every bot and run; a
// variant's values are served over --remote-config and name its runs in the report
// ("payback KnifeRotationPerSecond=0.1 CountIncreasePowerCoef=1.3").

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

using SweepVariant = std::vector<std::pair<std::string, std::string>>;

class SimSweep {
public:
    // Nothing, with the reason in error, for a grid that is not an object of non-empty arrays
    // of numbers, texts or booleans, or that names a key the game does not have.
    static std::optional<std::vector<SweepVariant>> Expand(const nlohmann::json& grid, std::string& error);
    static std::string Name(const SweepVariant& variant);
};

} // namespace app
