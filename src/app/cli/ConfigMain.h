#pragma once
// `extruder config check FILE [--against FILE] [--json]` and `extruder config defaults`: the
// command-line face of ConfigCheck. Exit codes: 0 nothing the game would drop (warnings are
// printed), 1 errors found, 2 the file could not be read.

#include <iosfwd>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct ConfigCheckOptions {
    std::string file;
    std::optional<std::string> against;
    bool json = false;
    // The pacing comparison: player hours the bots play on each file (0: no comparison).
    double pacingHours = 24;
    std::uint64_t seed = 1;
    double step = 0;
};

// Adds the "config" command with its two subcommands to cli; *run is set to the one to run.
void AddConfigCommands(CLI::App& cli, ConfigCheckOptions& options, std::function<int()>& run);

int RunConfigCheck(const ConfigCheckOptions& options, std::ostream& out, std::ostream& err);
int RunConfigDefaults(std::ostream& out);

} // namespace app
