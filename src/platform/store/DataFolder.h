#pragma once
// Where the game keeps its files (prefs.sqlite, events.jsonl): the --data DIR of the command
// line, else $XDG_DATA_HOME/extruder/, else ~/.local/share/extruder/. The front end resolves it
// once at start-up and hands the path to the services that write files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    struct Environment {
        std::string xdgDataHome;
        std::string home;
        static Environment FromProcess();
    };

    // The value of "--data DIR" or "--data=DIR" in argv, empty when absent.
    static std::string_view FindOption(int argc, const char* const* argv);
    // A relative $XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::filesystem::path Resolve(std::string_view dataOption, const Environment& env);
    // Resolves and creates the folder; logs the error and gives nothing when it cannot be made.
    static std::optional<std::filesystem::path> Prepare(std::string_view dataOption,
                                                        const Environment& env = Environment::FromProcess());
};

} // namespace engine
