#pragma once
// The start-up checks both front ends make before a run: a remote-configuration file that is
// named but not there is a typo, not a wish for defaults; the content files must be sound (a
// game without its boards is no game); and the data folder must exist or be made. On failure
// the reason is on standard error (or in the log) and there is no folder; the front ends then
// end with code 2.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

std::optional<std::filesystem::path> PrepareRunFolders(const std::optional<std::string>& remoteConfigFile,
                                                       const std::string& dataFolder);

} // namespace app
