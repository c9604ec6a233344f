// 24 hours of player time for one simulated player (the payback bot, taps at 2 a second) at
// the runner's default step, in this process on one core. The goal is 30 s of wall time or less.
#include "app/sim/SimBot.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

void SimDayOfPlay(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::string milestones;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (std::filesystem::temp_directory_path() / "extruder-simbench-XXXXXX").string();
        const std::filesystem::path dir = mkdtemp(pattern.data());
        app::SimRunRequest request;
        request.label = request.bot = "payback";
        request.seed = 1;
        request.hours = static_cast<double>(state.range(0));
        state.ResumeTiming();

        app::SimBot bot(request, dir);
        const app::SimRunResult result = bot.Play();

        state.PauseTiming();
        if (!result.error.empty()) state.SkipWithError(result.error.c_str());
        milestones = std::to_string(result.milestones.size()) + " milestones, last: " +
                     (result.milestones.empty() ? std::string("none") : result.milestones.back().what);
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["player_hours"] = static_cast<double>(state.range(0));
    std::cerr << milestones << '\n';
}

} // namespace

BENCHMARK(SimDayOfPlay)->Arg(24)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
