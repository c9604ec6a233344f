// Extruder's entry point: the tools (`extruder sim`, `extruder config`, `extruder save`), the
// headless runner with --headless, otherwise the desktop window. The window is its own program
// (extruder-window, beside this one), started in this process's place, so that a headless run
// never loads SDL, OpenGL or the X libraries.
#include "app/game/ExitCode.h"
#include "app/cli/ToolMain.h"
#include "app/headless/HeadlessMain.h"
#include "platform/core/BuildCommit.h"
#include "platform/core/Version.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kWindowProgram = "extruder-window";

bool Has(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == flag) return true;
    return false;
}

// Beside the running executable, wherever it was started from.
std::filesystem::path WindowProgramPath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self.parent_path() / kWindowProgram;
}

int NoWindow(const char* why) {
    std::fprintf(stderr,
                 "extruder: this build has no window (%s; built without its libraries or with "
                 "-DEXTRUDER_WINDOW=OFF); run with --headless\n",
                 why);
    return app::exit_code::kCouldNotRun;
}

int RunWindow(int argc, char** argv) {
    const std::filesystem::path program = WindowProgramPath();
    if (program.empty() || !std::filesystem::exists(program)) return NoWindow("no extruder-window beside it");
    std::string path = program.string();
    std::vector<char*> args;
    args.push_back(path.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(path.c_str(), args.data());
    std::fprintf(stderr, "extruder: could not start %s: %s\n", path.c_str(), std::strerror(errno));
    return app::exit_code::kCouldNotRun;
}

// The tools in short, then the window's own usage from the window program (which has its options).
int Help(int argc, char** argv) {
    std::printf("Extruder, an idle pasta-cutting game.\n\n"
                "  extruder [window options]         play in a window (the options below)\n"
                "  extruder --headless [options]     the headless runner, driven by a script (extruder --headless --help)\n"
                "  extruder sim ...                  the economy simulator (extruder sim --help)\n"
                "  extruder config check|defaults    the remote configuration as the game reads it\n"
                "  extruder save export|import       carry a save as one line of text\n"
                "  extruder --version                the version and the commit it was built from\n\n"
                "Exit codes: 0 done, 1 it ran and what it was given failed, 2 it could not run.\n\n");
    std::fflush(stdout);
    const std::filesystem::path program = WindowProgramPath();
    if (program.empty() || !std::filesystem::exists(program)) {
        std::printf("This build has no window.\n");
        return app::exit_code::kDone;
    }
    return RunWindow(argc, argv);
}

bool IsHelp(std::string_view a) { return a == "--help" || a == "-h"; }

int Version(int argc, char** argv) {
    if (argc > 2 && !IsHelp(argv[2])) {
        std::fprintf(stderr, "extruder: version takes no arguments, not \"%s\"\n", argv[2]);
        return app::exit_code::kCouldNotRun;
    }
    if (argc > 2) std::printf("usage: extruder --version (or extruder version)\n");
    else std::printf("extruder %s (commit %s)\n", engine::kAppVersion, engine::BuildCommit());
    return app::exit_code::kDone;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && IsHelp(argv[1])) return Help(argc, argv);
    if (argc >= 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "version"))
        return Version(argc, argv);
    if (app::IsToolCommand(argc, argv)) return app::ToolMain(argc, argv);
    if (Has(argc, argv, "--headless")) return app::HeadlessMain(argc, argv);
    return RunWindow(argc, argv);
}
