#pragma once
// The options of `extruder sim` (and of `extruder sim sweep`).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SimOptions {
    std::vector<std::string> bots; // empty: every bot
    double hours = 24;
    std::uint64_t seed = 1;
    int runs = 1;
    int jobs = 0; // 0: the cores
    std::optional<std::string> remoteConfigFile;
    double adSeconds = 30;
    std::string sessions;
    std::optional<std::string> reportFolder;
    double tapsPerSecond = 2;
    double reactionSeconds = 1;
    double adAcceptance = 1;
    double spread = 0.2;
    double step = 0; // 0: the runner's default
    std::string gridFile; // sweep only
};

} // namespace app
