// What the preference store costs the frame: a buffered write inside the frame, and the
// end-of-frame commit of a few writes to the SQLite file (in a temporary folder). Each
// benchmark also reports the heap allocations per iteration.
#include "app/headless/PrefsJson.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqlitePrefsBackend.h"

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "extruder-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        prefs_ = std::make_unique<engine::Prefs>(engine::SqlitePrefsBackend::OpenInFolder(dir_));
    }
    ~TempStore() {
        prefs_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    engine::Prefs& Prefs() { return *prefs_; }

private:
    fs::path dir_;
    std::unique_ptr<engine::Prefs> prefs_;
};


// Steady state: the key already exists (loaded or written earlier in the frame).
void BM_SetIntInFrame(benchmark::State& state) {
    TempStore store;
    engine::Prefs& prefs = store.Prefs();
    prefs.SetInt("coinEXP", 0);
    prefs.Commit();
    std::int32_t v = 0;
    const long before = gAllocations.load();
    for (auto _ : state) prefs.SetInt("coinEXP", ++v);
    ReportAllocations(state, before);
    prefs.Commit();
}
BENCHMARK(BM_SetIntInFrame);

void BM_SetFloatInFrame(benchmark::State& state) {
    TempStore store;
    engine::Prefs& prefs = store.Prefs();
    prefs.SetFloat("coinM", 0.0f);
    prefs.Commit();
    float v = 0.0f;
    const long before = gAllocations.load();
    for (auto _ : state) prefs.SetFloat("coinM", v += 1.0f);
    ReportAllocations(state, before);
    prefs.Commit();
}
BENCHMARK(BM_SetFloatInFrame);

// A cut's frame: the wallet's two entries, a day's count and a short text, then the commit.
void BM_FrameOfFourWritesAndCommit(benchmark::State& state) {
    TempStore store;
    engine::Prefs& prefs = store.Prefs();
    std::int32_t v = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        ++v;
        prefs.SetFloat("coinM", static_cast<float>(v) * 0.5f);
        prefs.SetInt("coinEXP", v);
        prefs.SetInt("dailyCutKey", v);
        prefs.SetString("appVersionKey", v % 2 ? "0.1.0" : "0.1.1");
        if (!prefs.Commit()) state.SkipWithError("commit failed");
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameOfFourWritesAndCommit);

// Focus loss and quit: the same frame, synced to disk.
void BM_FrameOfFourWritesAndDurableCommit(benchmark::State& state) {
    TempStore store;
    engine::Prefs& prefs = store.Prefs();
    std::int32_t v = 0;
    for (auto _ : state) {
        ++v;
        prefs.SetFloat("coinM", static_cast<float>(v));
        prefs.SetInt("coinEXP", v);
        prefs.SetInt("dailyCutKey", v);
        prefs.SetInt("mapKey", v % 7);
        if (!prefs.Commit(engine::CommitMode::Durable)) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_FrameOfFourWritesAndDurableCommit)->Iterations(300);

// The runner's `prefs` dump of a store swollen with keys the game never wrote: it must grow with
// the store (n log n for the sort), not with its square. The goal: a million keys in about a second.
void BM_PrefsDumpOfUnknownKeys(benchmark::State& state) {
    engine::PrefEntries entries;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        entries.emplace_back("junk" + std::to_string(i), static_cast<std::int32_t>(i));
    for (auto _ : state) {
        const std::string line = app::PrefsToJson(entries).dump();
        benchmark::DoNotOptimize(line.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrefsDumpOfUnknownKeys)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
