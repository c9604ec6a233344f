// Late play in the headless runner at the default step: map index 6 with every upgrade at its
// maximum, the game started, a tap a second. The goals are an hour in 1.25 s of wall time and a
// day in 30 s, on one core.
#include "TappedPlay.h"

namespace {

void LatePlay(benchmark::State& state) {
    TimeTappedPlay(state,
                   {"pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                    "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"},
                   state.range(0));
}

} // namespace

BENCHMARK(LatePlay)->Name("LatePlayHour")->Arg(3600)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LatePlay)->Name("LatePlayDay")->Arg(24 * 3600)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
