#pragma once
// `extruder sim ...`: the command line of the economy simulator (see README.md). Exit codes: 0
// every run played to its end, 1 a run stopped early, 2 the sim could not run (bad options, a
// run that left no result, a report that could not be written).

#include "app/sim/SimOptions.h"
#include "app/sim/SimRun.h"

#include <functional>
#include <iosfwd>
#include <optional>

namespace CLI {
class App;
}

namespace app {

struct SimCommandLine {
    SimOptions options;
    bool plan = false;
    std::string requestFile, resultFile; // run-one
    std::string folder;               // report
};

void AddSimCommands(CLI::App& cli, SimCommandLine& line, std::function<int()>& run);

// The runs the options ask for (every bot, every run, every variant of a sweep), in the order
// the report lists them. Nothing, with the reason in error, for bad options or a bad grid.
std::optional<std::vector<SimRunRequest>> PlanRuns(const SimOptions& options, std::string& error);
// Plays the runs in child processes; the work folder is made (and kept) under report, else a
// temporary one removed afterwards.
std::optional<std::vector<SimRunResult>> PlayRuns(const std::vector<SimRunRequest>& requests, const SimOptions& options,
                                                  std::ostream& err, std::string& error);

int RunSim(const SimOptions& options, bool plan, std::ostream& out, std::ostream& err);

} // namespace app
