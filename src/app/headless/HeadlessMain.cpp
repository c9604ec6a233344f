#include "app/headless/HeadlessMain.h"

#include "app/game/ExitCode.h"
#include "app/headless/HeadlessRunner.h"
#include "app/game/FrontEndStart.h"

#include <fstream>
#include <iostream>

namespace app {

int HeadlessMain(int argc, const char* const* argv) {
    auto start = StartFrontEnd<RunnerOptions>(argc, argv, "\n" + HeadlessRunner::CommandList());
    if (!start.options) return start.exitCode;
    const RunnerOptions& options = *start.options;
    std::ifstream file;
    if (options.scriptFile) {
        file.open(*options.scriptFile);
        if (!file) {
            std::cerr << "extruder: cannot read the script " << *options.scriptFile << '\n';
            return exit_code::kCouldNotRun;
        }
    }
    HeadlessRunner runner(options, start.folder, std::cout, std::cerr);
    return runner.Run(options.scriptFile ? static_cast<std::istream&>(file) : std::cin);
}

} // namespace app
