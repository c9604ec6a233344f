// One engine frame at full load: components with a per-frame step, running tweens (moves,
// scales, floats, sequences, as the board and the interface keep them) and frame tasks waiting for
// the next frame or for seconds. Reports the time per frame and the heap allocations per steady
// frame, which should be none. Arguments: components, tweens, tasks.
#include "CountingAllocator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tweens/TweenService.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Something like a pasta piece's step: read a speed, turn a little.
struct Spinner : Component {
    float speed = 1;
    void Update() override { transform().Rotate({0, speed * Time::deltaTime(), 0}); }
};

// A waiting task: half of them every frame, the other half on a long timer.
struct Waiter : Component {
    int ticks = 0;
    Task EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    Task Later() {
        for (;;) {
            co_await Seconds{3600};
            ++ticks;
        }
    }
};

void StartTweens(TweenService& tweens, Scene& scene, std::vector<float>& values, int count) {
    values.assign(count, 0.0f);
    GameObject& holder = scene.CreateObject("tweened");
    for (int i = 0; i < count; ++i) {
        Transform& t = holder.CreateChild("t" + std::to_string(i)).transform();
        switch (i % 5) {
        case 0: tweens.Move(t, {1, 2, 3}, 1.0f + 0.01f * i).SetLoops(-1, LoopType::Yoyo); break;
        case 1: tweens.Scale(t, 1.1f, 0.1f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
        case 2:
            tweens.RotateBy(t, {0, 0, 1}, -360, 0.5f, RotateSpace::World).SetLoops(-1, LoopType::Incremental).SetEase(
                Ease::Linear);
            break;
        case 3: tweens.To(values[i], 1.0f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetLink(holder); break;
        case 4: {
            TweenSequence s = tweens.CreateSequence();
            s.Append(tweens.MoveZ(t, -2, 1.0f)).Join(tweens.Scale(t, 0.75f, 0.2f).From(Vector3{})).Insert(
                0.8f, tweens.Scale(t, 0.0f, 0.2f));
            s.SetLoops(-1).SetLink(holder);
            break;
        }
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tweenCount = static_cast<int>(state.range(1));
    const int tasks = static_cast<int>(state.range(2));
    Time::ResetStatics();
    {
        Engine engine;
        TweenService tweens(engine);
        tweens.Reserve(5000, 100);
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        Scene& scene = *engine.scenes().LoadSceneNow(0);
        for (int i = 0; i < components; ++i) scene.CreateObject("c" + std::to_string(i)).AddComponent<Spinner>();
        for (int i = 0; i < tasks; ++i) {
            Waiter& w = scene.CreateObject("w" + std::to_string(i)).AddComponent<Waiter>();
            (void)w.StartTask(i % 2 ? w.EveryFrame() : w.Later());
        }
        std::vector<float> values;
        StartTweens(tweens, scene, values, tweenCount);
        for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60); // warm up: starts, first loops
        const long before = bench::allocations.load();
        for (auto _ : state) engine.Frame(1.0f / 60);
        state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocations.load() - before),
                                                            benchmark::Counter::kAvgIterations);
        state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
    }
    Time::ResetStatics();
}
BENCHMARK(BM_EngineFrame)->Args({200, 300, 100})->Args({1000, 500, 100})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
