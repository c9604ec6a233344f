// Late play in the headless runner: map index 6 with every upgrade at its maximum, the game
// started, a tap a second over the board (the missions board, which opens by itself a minute in,
// closed as soon as it covers the board). At the default step the goals are an hour in 1.25 s of
// wall time and a day in 30 s, on one core; the hour at the coarser steps 0.05 and 0.1 shows what
// `--step` saves, and ends with the same balance.
#include "TappedPlay.h"

namespace {

void LatePlay(benchmark::State& state) {
    TimeTappedPlay(state,
                   {"pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                    "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"},
                   state.range(0), state.range(1));
}

} // namespace

// Arguments: game seconds, frames a second.
BENCHMARK(LatePlay)->Name("LatePlayHour")->Args({3600, 60})->Args({3600, 20})->Args({3600, 10})
    ->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LatePlay)->Name("LatePlayDay")->Args({24 * 3600, 60})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
