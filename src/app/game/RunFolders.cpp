/*
 * Runs the start-up checks in turn and stops at the first failure, so the data folder is prepared
 * only after the other two have passed.
 */
#include "app/game/RunFolders.h"

#include "content/ContentFiles.h"
#include "platform/store/DataFolder.h"

#include <iostream>
#include <system_error>

namespace app {

std::optional<std::filesystem::path> PrepareRunFolders(const std::optional<std::string>& remoteConfigFile,
                                                       const std::string& dataFolder) {
    std::error_code ec;
    // Passing ec makes a path that cannot be examined count as missing instead of throwing; a
    // directory is refused too.
    if (remoteConfigFile && !std::filesystem::is_regular_file(*remoteConfigFile, ec)) {
        std::cerr << "extruder: no remote-configuration file " << *remoteConfigFile << '\n';
        return std::nullopt;
    }
    if (auto fault = content::ContentFiles::Check()) {
        std::cerr << "extruder: " << *fault << '\n';
        return std::nullopt;
    }
    return engine::DataFolder::Prepare(dataFolder); // the reason of a failure is in the log
}

} // namespace app
