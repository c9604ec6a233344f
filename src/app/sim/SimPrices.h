#pragma once
// The price of every level of every upgrade on every map, as the game prices them: the first
// price times the growth factor to the power of the level (in single precision, as the game
// computes it), held to the ceiling; from the remote configuration the runs read, with a sweep
// variant's values served over it. Only the levels a map sells: a cap level for every slot of
// its board after the first, speed and income levels up to one below their level caps.

#include "core/LargeNumber.h"

#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SimPriceCurve {
    int map = 0;
    std::string upgrade; // Count, Speed, Income
    std::vector<LargeNumber> prices; // of every level sold, from level 0
};

// The curves of one variant of a sweep ("" for the base values).
struct SimPriceSet {
    std::string variant;
    std::vector<SimPriceCurve> curves;
};

class SimPrices {
public:
    // configFile: a remote-configuration file (none: the built-in values); values: served over it.
    static std::vector<SimPriceCurve> Curves(const std::optional<std::string>& configFile,
                                             const std::vector<std::pair<std::string, std::string>>& values = {});
};

} // namespace app
