#pragma once
// The timed part of the headless play benchmarks: a fresh store shaped by `setup` (runner lines,
// untimed), then `seconds` of play with a tap a second at the default step, then the final state
// printed to standard error so a run can be checked against another.

#include "app/headless/HeadlessRunner.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

inline void ExecuteOrAbort(app::HeadlessRunner& runner, const std::string& line) {
    if (!runner.Execute(app::SplitScriptLine(line, 0))) std::abort();
}

inline void TimeTappedPlay(benchmark::State& state, std::initializer_list<const char*> setup, long seconds) {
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
        for (const char* line : setup) ExecuteOrAbort(runner, line);
        state.ResumeTiming();

        for (long i = 0; i < seconds; ++i) {
            ExecuteOrAbort(runner, "tap"); // two frames
            ExecuteOrAbort(runner, "frames 58");
        }

        state.PauseTiming();
        ExecuteOrAbort(runner, "state");
        lastState = out.str();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = static_cast<double>(seconds);
    std::cerr << "state after " << seconds << " s: " << lastState.substr(0, 400) << "...\n";
    std::filesystem::remove_all(dir);
}
