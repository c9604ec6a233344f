// The tween service alone: one update of many running tweens (up to the 5000 the game reserves),
// and the churn of the board, where every frame pieces kill their motion and new pieces start one
// with callbacks. Reports allocations per iteration; with the reservation made there are none.
#include "CountingAllocator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tweens/TweenService.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

struct Board {
    Engine engine;
    TweenService tweens;
    Scene* scene;
    std::vector<Transform*> pieces;
    explicit Board(int n) {
        tweens.Reserve(5000, 100);
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
        GameObject& root = scene->CreateObject("board");
        for (int i = 0; i < n; ++i) pieces.push_back(&root.CreateChild("p" + std::to_string(i)).transform());
    }
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(bench::allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_UpdateRunningMoves(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Board board(n);
    for (Transform* t : board.pieces) board.tweens.LocalMove(*t, {0, 0, 5}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    board.tweens.Update(0.016f, 0.016f);
    const long before = bench::allocations.load();
    for (auto _ : state) board.tweens.Update(0.016f, 0.016f);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateRunningMoves)->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Each iteration: one frame's worth of pieces ends its motion early and a new motion starts, with
// completion and update callbacks that capture a pointer, as a piece does.
void BM_KillAndStartMotions(benchmark::State& state) {
    const int n = 300, perFrame = 10;
    Board board(n);
    std::vector<Tween> motions(n);
    int cuts = 0;
    auto start = [&](int i) {
        motions[i] = board.tweens.LocalMove(*board.pieces[i], {0, 1, 0}, 0.5f)
                         .SetEase(Ease::Linear)
                         .OnComplete([&cuts] { ++cuts; })
                         .SetLink(board.pieces[i]->gameObject());
    };
    for (int i = 0; i < n; ++i) start(i);
    int next = 0;
    const long before = bench::allocations.load();
    for (auto _ : state) {
        for (int k = 0; k < perFrame; ++k, next = (next + 1) % n) {
            motions[next].Kill();
            start(next);
        }
        board.tweens.Update(0.016f, 0.016f);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(cuts);
}
BENCHMARK(BM_KillAndStartMotions)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
