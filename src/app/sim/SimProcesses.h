#pragma once
// Plays a list of runs, each in its own process (`extruder sim run-one RUN RESULT`), at most
// jobs at a time, with one progress line on standard error. A run shares nothing with another
// (its own data folder, its own seed), so the results are the same whatever the number of jobs.

#include "app/sim/SimRun.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SimProcesses {
public:
    // workFolder holds the requests, results and logs of the runs; must exist. Nothing, with the
    // reason in error, when a run could not be started or left no result.
    static std::optional<std::vector<SimRunResult>> RunAll(const std::vector<SimRunRequest>& requests, int jobs,
                                                           const std::filesystem::path& workFolder,
                                                           std::ostream& progress, std::string& error);

    // The child's side: plays the request in this process and writes the result. Exit code: 0, 1
    // when the run stopped early (the result says why), 2 when it could not run.
    static int RunOne(const std::filesystem::path& requestFile, const std::filesystem::path& resultFile);

    // The file names of run i inside the work folder.
    static std::filesystem::path RequestFile(const std::filesystem::path& work, std::size_t i);
    static std::filesystem::path ResultFile(const std::filesystem::path& work, std::size_t i);
};

} // namespace app
