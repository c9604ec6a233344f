#include "app/cli/ToolMain.h"

#include "app/cli/ConfigMain.h"
#include "app/save/SaveMain.h"
#include "app/sim/SimMain.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string_view>

namespace app {
namespace {

// CLI11's own codes (105 for a parse error, ...) are not ours: a usage error is 2.
int UsageExit(CLI::App& cli, const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
}

} // namespace

bool IsToolCommand(int argc, const char* const* argv) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    return first == "sim" || first == "config" || first == "save";
}

int ToolMain(int argc, const char* const* argv) {
    CLI::App cli("Extruder: the idle pasta-cutting game and its tuning tools", "extruder");
    cli.require_subcommand(1);
    std::function<int()> run;

    ConfigCheckOptions config;
    AddConfigCommands(cli, config, run);
    SimCommandLine sim;
    AddSimCommands(cli, sim, run);

    // The save commands keep their own reader (its messages and checks are part of the game's
    // save format); CLI11 hands it everything after "save".
    CLI::App* save = cli.add_subcommand("save", "Export the store as one line of save text, or import such a line");
    save->prefix_command();
    save->footer("usage: extruder save export [--data DIR]\n"
                 "       extruder save import FILE [--data DIR] [--backups-kept N]   (FILE - reads standard input)\n"
                 "Exit codes: 0 done, 1 the text was refused or the store would not take it, 2 could not run (a bad\n"
                 "option, a file that cannot be read, no saved game to export, a store the running game holds).");
    save->callback([save, &run] {
        run = [save] { return RunSaveCommand(save->remaining(), std::cin, std::cout, std::cerr); };
    });

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return UsageExit(cli, e);
    }
    if (!run) {
        std::cerr << cli.help();
        return 2;
    }
    try {
        return run();
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        return 2;
    }
}

} // namespace app
