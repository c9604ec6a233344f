// What one frame of a map costs on one core, with the real board: the pasta manager, the knife
// and its blade sweep over every cap, the pieces' tweens and physics, the cuts with their pay,
// pop-ups, haptics and counts. Two boards: a full one (every slot capped, the speed upgrade at
// its cap, every boost running: auto-tapping, coloured pasta, the second blade; every cap's piece
// coming out, about 150 pieces in flight, pop-ups flying) and an ordinary mid-game one (ten caps,
// a few speed levels, one blade). Each also reports heap allocations per frame, once the pools and the
// tween reservation have warmed up.
#include "../tests/board/BoardWorld.h"
#include "AllocationCounter.h"

#include "board/SecondKnife.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void FullLoad(BoardWorld& w) {
    auto& pm = *w.board;
    pm.AutoClicker = true;
    // The coloured-pasta boost: golden pieces from every cap, and twice the pay.
    pm.ColoredPasta = true;
    pm.IncomeFactor *= 2;
    for (auto& cap : pm.CapList()) cap->spawnGolden = true;
    pm.ActiveKnife->OpenSecondKnife();
}

void RunBoard(benchmark::State& state, int unlockLevel, int speedLevel, bool full) {
    BoardWorld w(0, [=](engine::Prefs& p) {
        p.SetInt("unlockKey0", unlockLevel);
        p.SetInt("speedKey0", speedLevel);
    });
    w.Step();
    w.StartGame();
    if (full) FullLoad(w);
    // Two revolutions: every cap has pieces coming out, being cut and falling, pop-ups flying.
    w.Run(2.0f * w.board->PastaSpeedInSeconds() / w.board->GlobalSpeedFactor(), kFrame);
    long cuts0 = w.board->Counter()->CurrentPastaCount();
    long allocations0 = gAllocations.load();
    for (auto _ : state) w.engine->Frame(kFrame);
    const double frames = static_cast<double>(state.iterations());
    ReportAllocations(state, allocations0);
    state.counters["cuts/frame"] = static_cast<double>(w.board->Counter()->CurrentPastaCount() - cuts0) / frames;
    state.counters["caps"] = w.board->PastaCount();
    state.counters["pieces out"] = w.board->PastaPool()->CountActive() + w.board->GoldenPool()->CountActive();
    state.counters["pop-ups out"] = w.board->MoneyPool()->CountActive();
    state.counters["second blade"] = w.board->ActiveKnife->SecondKnife()->gameObject().activeSelf() ? 1 : 0;
}

// The last speed level the upgrade button sells (its cap is 30) and every slot of map 0.
void BM_FullBoardFrame(benchmark::State& state) { RunBoard(state, 27, 29, true); }
void BM_MidGameBoardFrame(benchmark::State& state) { RunBoard(state, 9, 5, false); }

} // namespace

BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MidGameBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
