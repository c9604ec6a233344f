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

#include <memory>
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

// A late board's frame under a front end that draws nothing: the pieces coming out (look-only
// moves whose time scale the board shares, ramping every frame) and the pay pop-ups (look-only
// timelines of three tweens), each started again as it ends.
void BM_LookOnlyBoardFrame(benchmark::State& state) {
    constexpr int kPieces = 14, kPopUps = 12;
    Board board(kPieces + kPopUps);
    board.tweens.drawsNothing = true;
    auto speed = std::make_shared<float>(1.0f);
    std::vector<Tween> pieces(kPieces), popUps(kPopUps);
    auto startPiece = [&](int i) {
        pieces[i] = board.tweens.Move(*board.pieces[i], {0, 1, 0}, 1.2f)
                        .SetEase(Ease::Linear)
                        .SetLookOnly()
                        .SetTimeScaleSource(speed);
    };
    auto startPopUp = [&](int i) {
        Transform& t = *board.pieces[kPieces + i];
        auto grow = board.tweens.Scale(t, 1.0f, 0.2f);
        popUps[i] = board.tweens.CreateSequence()
                        .Append(board.tweens.MoveZ(t, -2.6f, 1.2f))
                        .Join(grow)
                        .Insert(1.0f, board.tweens.Scale(t, 0.0f, 0.2f))
                        .SetLookOnly();
    };
    for (int i = 0; i < kPieces; ++i) startPiece(i);
    for (int i = 0; i < kPopUps; ++i) startPopUp(i);
    const long before = bench::allocations.load();
    int frame = 0;
    for (auto _ : state) {
        *speed = 1.0f + 0.01f * static_cast<float>(frame++ % 50);
        board.tweens.Update(1.0f / 60, 1.0f / 60);
        for (int i = 0; i < kPieces; ++i)
            if (!pieces[i].IsActive()) startPiece(i);
        for (int i = 0; i < kPopUps; ++i)
            if (!popUps[i].IsActive()) startPopUp(i);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_LookOnlyBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
