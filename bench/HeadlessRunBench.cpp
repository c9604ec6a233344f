// One hour of ordinary mid-game play in the headless runner at the default step: map 0 with
// twelve caps, the game started, a tap a second. The goal is under 5 s of wall time for the hour.
#include "app/headless/HeadlessRunner.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

constexpr int kSecondsOfPlay = 3600;

std::string HourOfPlayScript() {
    // Twelve caps: the count upgrade at level 11 on map 0, then a start on that store.
    std::string s = "pref unlockKey0 int 11\nrestart\nadvance 2\npress TapToPlay\n";
    for (int i = 0; i < kSecondsOfPlay; ++i) s += "tap\nframes 58\n"; // a tap takes two frames
    return s;
}

void HeadlessHourOfPlay(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "extruder-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    const std::string script = HourOfPlayScript();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        app::RunnerOptions options;
        options.fresh = true;
        std::ostringstream out, err;
        app::HeadlessRunner runner(options, dir, out, err);
        std::istringstream in(script);
        benchmark::DoNotOptimize(runner.Run(in));
    }
    state.counters["game_seconds"] = kSecondsOfPlay;
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(HeadlessHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
