// What one frame of a map costs on one core, with the real board: the pasta manager, the knife
// and its blade sweep over every cap, the pieces' tweens and physics, the cuts with their pay,
// pop-ups, haptics and counts. Three boards:
// - full: every slot capped, the second blade out and coloured pasta on, at the board's own speed;
// - full at top speed: the same with the speed upgrade at its cap and auto-tapping, so that
//   about 150 pieces are in flight at once (the pools' advance fill) with pop-ups flying;
// - an ordinary mid-game board: ten caps, a few speed levels, one blade.
// The board world alone leaves every layer meeting every other, so there the pieces coming out
// and falling are swept against the caps. The first two boards also as the game sets up its
// physics (the pieces on a layer that meets nothing), for the window, and for the headless runner,
// where nothing is drawn: the pieces that fall are neither stepped nor turned, and those coming
// out are not placed every frame.
// Each reports heap allocations per frame once the pools and the tween reservation are warm.
#include "../tests/board/BoardWorld.h"
#include "AllocationCounter.h"

#include "board/SecondKnife.h"
#include "content/PhysicsLayers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPiecesFilled = 200;

void FullLoad(BoardWorld& w, bool autoTap) {
    auto& pm = *w.board;
    pm.AutoClicker = autoTap;
    // The coloured-pasta boost: golden pieces from every cap, and twice the pay.
    pm.ColoredPasta = true;
    pm.IncomeFactor *= 2;
    for (auto& cap : pm.CapList()) cap->spawnGolden = true;
    pm.ActiveKnife->OpenSecondKnife();
}

enum class Load { MidGame, Full, FullTopSpeed };
enum class Front { BoardWorld, Window, Headless };

void RunBoard(benchmark::State& state, int unlockLevel, int speedLevel, Load load, Front front = Front::BoardWorld) {
    BoardWorld w(0, [=](engine::Prefs& p) {
        p.SetInt("unlockKey0", unlockLevel);
        p.SetInt("speedKey0", speedLevel);
    });
    if (front != Front::BoardWorld) content::PhysicsLayers::Apply(*w.physics);
    w.physics->turnsUnseen = front == Front::Headless;
    w.tweens->drawsNothing = front == Front::Headless;
    w.Step();
    w.StartGame();
    if (load != Load::MidGame) FullLoad(w, load == Load::FullTopSpeed);
    // Both piece pools filled for the top speed (about 160 pieces in flight; each pool makes 150
    // in advance), so the frames measured only reuse pieces.
    for (const auto* pool : {&w.board->PastaPool(), &w.board->GoldenPool()}) {
        std::vector<Pasta*> pieces;
        while ((*pool)->CountAll() < kPiecesFilled) pieces.push_back((*pool)->Get());
        for (Pasta* p : pieces) (*pool)->Release(p);
    }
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

// Every slot of map 0; top speed is the last level the speed button sells (its cap is 30).
void BM_FullBoardFrame(benchmark::State& state) { RunBoard(state, 27, 0, Load::Full); }
void BM_FullBoardTopSpeedFrame(benchmark::State& state) { RunBoard(state, 27, 29, Load::FullTopSpeed); }
void BM_MidGameBoardFrame(benchmark::State& state) { RunBoard(state, 9, 5, Load::MidGame); }
void BM_FullBoardFrameWindow(benchmark::State& state) { RunBoard(state, 27, 0, Load::Full, Front::Window); }
void BM_FullBoardTopSpeedFrameWindow(benchmark::State& state) { RunBoard(state, 27, 29, Load::FullTopSpeed, Front::Window); }
void BM_FullBoardFrameHeadless(benchmark::State& state) { RunBoard(state, 27, 0, Load::Full, Front::Headless); }
void BM_FullBoardTopSpeedFrameHeadless(benchmark::State& state) { RunBoard(state, 27, 29, Load::FullTopSpeed, Front::Headless); }

} // namespace

BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FullBoardTopSpeedFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MidGameBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FullBoardFrameWindow)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FullBoardTopSpeedFrameWindow)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FullBoardFrameHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FullBoardTopSpeedFrameHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
