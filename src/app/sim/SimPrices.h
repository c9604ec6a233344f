#pragma once
// The price of every level of every upgrade on every map, as the game prices them: the first
// price times the growth factor to the power of the level (in single precision, as the game
// computes it), held to the ceiling; from the remote configuration the runs read.

#include "economy/LargeNumber.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct SimPriceCurve {
    int map = 0;
    std::string upgrade; // Count, Speed, Income
    std::vector<LargeNumber> prices; // level 0 up to the first level at the ceiling
};

class SimPrices {
public:
    // configFile: a remote-configuration file (none: the built-in values).
    static std::vector<SimPriceCurve> Curves(const std::optional<std::string>& configFile);
};

} // namespace app
