#include "app/headless/HeadlessMain.h"

#include "app/game/ExitCode.h"
#include "app/headless/HeadlessRunner.h"
#include "app/game/RunFolders.h"

#include <fstream>
#include <iostream>

namespace app {

int HeadlessMain(int argc, const char* const* argv) {
    std::string error;
    auto options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "extruder: " << error << '\n' << RunnerOptions::Usage();
        return exit_code::kCouldNotRun;
    }
    if (options->help) {
        std::cout << RunnerOptions::Usage() << '\n' << HeadlessRunner::CommandList();
        return exit_code::kDone;
    }
    auto folder = PrepareRunFolders(options->remoteConfigFile, options->dataFolder);
    if (!folder) return exit_code::kCouldNotRun;
    std::ifstream file;
    if (options->scriptFile) {
        file.open(*options->scriptFile);
        if (!file) {
            std::cerr << "extruder: cannot read the script " << *options->scriptFile << '\n';
            return exit_code::kCouldNotRun;
        }
    }
    HeadlessRunner runner(*options, *folder, std::cout, std::cerr);
    return runner.Run(options->scriptFile ? static_cast<std::istream&>(file) : std::cin);
}

} // namespace app
