#pragma once
// What a set of runs was: the configuration file and its digest, the hours, the session plan,
// the bots, the runs and seeds, the step, the advertisement seconds, the player drawn, the
// sweep's variants and the build that played them; the head of the table and of index.html.

#include "app/sim/SimRun.h"

#include <string>
#include <utility>
#include <vector>

namespace app {

class SimRunInfo {
public:
    // {"configuration", "tuned.json (CRC-32 1a2b3c4d)"}, {"hours", "24 of play"}, ...
    static std::vector<std::pair<std::string, std::string>> Describe(const std::vector<SimRunResult>& results);
    // The CRC-32 of a file's bytes as eight hex digits; "unreadable" when it cannot be read.
    static std::string FileDigest(const std::string& file);
};

} // namespace app
