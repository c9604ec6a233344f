#include "app/window/WindowMain.h"

#include "app/window/WindowFrontEnd.h"
#include "app/headless/RunFolders.h"

#include <exception>
#include <iostream>

namespace app {

int WindowMain(int argc, const char* const* argv) {
    // Set up: options and data folder.
    std::string error;
    auto options = WindowOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "extruder: " << error << '\n' << WindowOptions::Usage();
        return 2;
    }
    auto folder = PrepareRunFolders(options->remoteConfigFile, options->dataFolder);
    if (!folder) return 2;
    // Play until closed; a failure to open the window or a stray exception ends with a message
    // instead of an abort.
    try {
        WindowFrontEnd frontEnd(*options, *folder);
        return frontEnd.Run();
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        return 1;
    }
}

} // namespace app
