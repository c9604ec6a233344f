/*
 * Picks the folder for the game's files from the command line, the environment or the working
 * directory, and creates it. The environment is read into a plain struct first, so the choice
 * depends on its arguments alone, except in the last fallback, which asks for the current
 * directory.
 */
#include "platform/store/DataFolder.h"

#include "platform/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

DataFolder::Environment DataFolder::Environment::FromProcess() {
    Environment env;
    if (const char* x = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
    if (const char* h = std::getenv("HOME")) env.home = h;
    // HOME may be unset or empty; the system's user database then supplies the home directory.
    if (env.home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) env.home = pw->pw_dir;
    }
    return env;
}

std::string_view DataFolder::FindOption(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--data";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // The first match wins, and the returned view points into argv. A final --data with no
        // value after it is passed over and reads as absent.
        if (a == flag && i + 1 < argc) return argv[i + 1];
        if (a.starts_with("--data=")) return a.substr(flag.size() + 1);
    }
    return {};
}

fs::path DataFolder::Resolve(std::string_view dataOption, const Environment& env) {
    if (!dataOption.empty()) return fs::path(dataOption);
    if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute())
        return fs::path(env.xdgDataHome) / "extruder";
    if (!env.home.empty()) return fs::path(env.home) / ".local" / "share" / "extruder";
    std::error_code ec;
    return fs::current_path(ec) / "extruder-data";
}

std::optional<fs::path> DataFolder::Prepare(std::string_view dataOption, const Environment& env) {
    const fs::path dir = Resolve(dataOption, env);
    std::error_code ec;
    // A folder that already exists is no error here, so later starts pass through the same call.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        Log::Error("Cannot create the data folder " + dir.string() + ": " +
                   (ec ? ec.message() : std::string("a file of that name is in the way")));
        return std::nullopt;
    }
    return dir;
}

} // namespace engine
