#pragma once
// What both front ends do before they play: read their command line, answer --help, and prepare
// the run's folders (the data folder and a served configuration). Either the options and the
// data folder come back, or the exit code the program ends with, the reason already printed.

#include "app/game/ExitCode.h"
#include "app/game/RunFolders.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace app {

template <class Options>
struct FrontEndStart {
    std::optional<Options> options;
    std::filesystem::path folder;
    int exitCode = exit_code::kDone; // what to end with when options is empty
};

// Options is RunnerOptions or WindowOptions: Parse(arguments, error), Usage(), help and the two
// folder options. helpAfterUsage follows the usage text under --help.
template <class Options>
FrontEndStart<Options> StartFrontEnd(int argc, const char* const* argv, const std::string& helpAfterUsage = "") {
    FrontEndStart<Options> start;
    std::string error;
    auto options = Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "extruder: " << error << '\n' << Options::Usage();
        start.exitCode = exit_code::kCouldNotRun;
        return start;
    }
    if (options->help) {
        std::cout << Options::Usage() << helpAfterUsage;
        return start;
    }
    auto folder = PrepareRunFolders(options->remoteConfigFile, options->dataFolder);
    if (!folder) {
        start.exitCode = exit_code::kCouldNotRun;
        return start;
    }
    start.folder = *folder;
    start.options = std::move(options);
    return start;
}

} // namespace app
