// Late play in the headless runner at the default step: map index 6 with every upgrade at its
// maximum, the game started, a tap a second. The goals are an hour in 1.25 s of wall time and a
// day in 30 s, on one core.
#include "app/headless/HeadlessRunner.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

void Execute(app::HeadlessRunner& runner, const std::string& line) {
    if (!runner.Execute(app::SplitScriptLine(line, 0))) std::abort();
}

void LatePlay(benchmark::State& state) {
    const long seconds = state.range(0);
    std::string pattern = (std::filesystem::temp_directory_path() / "extruder-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::string lastState;
    for (auto _ : state) {
        state.PauseTiming();
        app::RunnerOptions options;
        options.fresh = true;
        std::ostringstream out, err;
        app::HeadlessRunner runner(options, dir, out, err);
        for (const char* line : {"pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                                 "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"})
            Execute(runner, line);
        state.ResumeTiming();

        for (long i = 0; i < seconds; ++i) {
            Execute(runner, "tap"); // two frames
            Execute(runner, "frames 58");
        }

        state.PauseTiming();
        Execute(runner, "state");
        lastState = out.str();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = static_cast<double>(seconds);
    std::cerr << "state after " << seconds << " s: " << lastState.substr(0, 400) << "...\n";
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(LatePlay)->Name("LatePlayHour")->Arg(3600)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LatePlay)->Name("LatePlayDay")->Arg(24 * 3600)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
