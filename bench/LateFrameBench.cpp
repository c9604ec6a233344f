// One frame of late play in the headless game, and one tap: map index 6 with every upgrade at its
// maximum, the game started and played for 70 s with a tap a second (the missions board that
// opens by itself a minute in closed again, so the taps reach the board), so the pools, the tween
// reservation and the interface's draw order are warm. Each reports heap allocations per
// iteration; the goal for a frame is none (the store's commit between runner commands is not
// part of a frame; SQLite's own allocations are not counted).
#include "AllocationCounter.h"
#include "TappedPlay.h"

#include "platform/core/Input.h"

namespace {

struct LateGame {
    std::filesystem::path dir;
    std::ostringstream out, err;
    std::unique_ptr<app::HeadlessRunner> runner;
    app::RunnerOptions options;

    LateGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "extruder-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        options.fresh = true;
        runner = std::make_unique<app::HeadlessRunner>(options, dir, out, err);
        for (const char* line : {"pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                                 "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"})
            ExecuteOrAbort(*runner, line);
        // Past the minute at which the missions board opens by itself, which is then closed.
        for (int i = 0; i < 70; ++i) {
            UncoverBoard(*runner);
            ExecuteOrAbort(*runner, "tap");
            ExecuteOrAbort(*runner, "frames 58");
        }
        UncoverBoard(*runner);
    }
    ~LateGame() {
        runner.reset();
        std::filesystem::remove_all(dir);
    }
    app::GameApp& App() { return *runner->App(); }
};

void LateSteadyFrame(benchmark::State& state) {
    LateGame game;
    const auto step = static_cast<float>(game.options.step);
    const long before = gAllocations.load();
    for (auto _ : state) game.App().Frame(step);
    ReportAllocations(state, before);
    AbortOnRunnerMessages(game.err);
}

// The two frames of a tap over the board (pointer down, then up), as the runner's tap feeds them.
void LateTap(benchmark::State& state) {
    LateGame game;
    const app::ScriptLine tap = app::SplitScriptLine("tap", 0);
    const app::ScriptLine rest = app::SplitScriptLine("frames 28", 0);
    long tapAllocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        if (!game.runner->Execute(tap)) std::abort();
        tapAllocations += gAllocations.load() - before;
        state.PauseTiming();
        if (!game.runner->Execute(rest)) std::abort(); // the speed-up of the tap runs out
        UncoverBoard(*game.runner);
        state.ResumeTiming();
    }
    AbortOnRunnerMessages(game.err);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(tapAllocations), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(LateSteadyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(LateTap)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
