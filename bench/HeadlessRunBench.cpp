// One hour of ordinary mid-game play in the headless runner at the default step: map 0 with
// twelve caps, the game started, a tap a second. The goal is under 5 s of wall time for the hour.
#include "TappedPlay.h"

namespace {

void HeadlessHourOfPlay(benchmark::State& state) {
    // Twelve caps: the count upgrade at level 11 on map 0, then a start on that store.
    TimeTappedPlay(state, {"pref unlockKey0 int 11", "restart", "advance 2", "press TapToPlay"}, 3600);
}

} // namespace

BENCHMARK(HeadlessHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
