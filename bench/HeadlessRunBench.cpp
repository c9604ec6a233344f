// One hour of ordinary mid-game play in the headless runner at the default step: map 0 with
// twelve caps, the game started, a tap a second. The goal is under 5 s of wall time for the hour.
#include "app/headless/HeadlessRunner.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

constexpr int kSecondsOfPlay = 3600;

void Execute(app::HeadlessRunner& runner, const std::string& line) {
    if (!runner.Execute(app::SplitScriptLine(line, 0))) std::abort();
}

void HeadlessHourOfPlay(benchmark::State& state) {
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
        // Twelve caps: the count upgrade at level 11 on map 0, then a start on that store.
        Execute(runner, "pref unlockKey0 int 11");
        Execute(runner, "restart");
        Execute(runner, "advance 2");
        Execute(runner, "press TapToPlay");
        state.ResumeTiming();

        for (int i = 0; i < kSecondsOfPlay; ++i) {
            Execute(runner, "tap"); // two frames
            Execute(runner, "frames 58");
        }

        state.PauseTiming();
        Execute(runner, "state");
        lastState = out.str();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = kSecondsOfPlay;
    std::cerr << "state after the hour: " << lastState;
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(HeadlessHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
