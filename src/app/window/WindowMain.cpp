#include "app/window/WindowMain.h"

#include "app/window/WindowFrontEnd.h"
#include "platform/DataFolder.h"

#include <exception>
#include <filesystem>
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
    // A remote-configuration file that is named but not there is a typo, not a wish for defaults.
    std::error_code ec;
    if (options->remoteConfigFile && !std::filesystem::is_regular_file(*options->remoteConfigFile, ec)) {
        std::cerr << "extruder: no remote-configuration file " << *options->remoteConfigFile << '\n';
        return 2;
    }
    auto folder = engine::DataFolder::Prepare(options->dataFolder);
    if (!folder) return 2; // the reason is in the log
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
