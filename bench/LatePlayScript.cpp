// Writes the late play of LatePlayBench as a runner script (the setup, then a tap a second, with
// the `press` lines that closed whatever covered the board before a tap), so a run of the real
// `extruder --headless --script` can be compared with another build's, byte for byte.
//     LatePlayScript SECONDS > late.script
#include "TappedPlay.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: LatePlayScript SECONDS\n";
        return 2;
    }
    const long seconds = std::stol(argv[1]);
    std::string pattern = (std::filesystem::temp_directory_path() / "extruder-script-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    app::RunnerOptions options;
    options.fresh = true;
    options.clockStart = 1830589200; // 2028-01-04T09:00:00
    std::ostringstream out, err;
    {
        app::HeadlessRunner runner(options, dir, out, err);
        auto run = [&](const std::string& line) {
            std::cout << line << '\n';
            ExecuteOrAbort(runner, line);
        };
        for (const char* line : {"pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                                 "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"})
            run(line);
        for (long i = 0; i < seconds; ++i) {
            if (BoardCover()) {
                app::StateJson state;
                app::WritePanelsState(*runner.App(), state);
                app::WriteOffersState(*runner.App(), state);
                for (const auto& [panel, open] : state["panels"].items()) {
                    const std::string close = CloseButtonOf(panel);
                    if (open.get<bool>() && engine::UIRegistry::FindButton(close)) run("press " + close);
                }
                if (BoardCover()) std::abort();
            }
            run("tap");
            run("frames 58");
        }
        AbortOnRunnerMessages(err);
    }
    std::cout << "state\nprefs\nquit\n";
    std::filesystem::remove_all(dir);
}
