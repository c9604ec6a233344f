// What money costs: arithmetic, comparison, logarithm and rounding over 4,096 random pairs
// (mantissa uniform in [1, 10), exponent uniform in 0-120), the money label formatter, and the
// remote-configuration parser. Each benchmark reports ns per operation and heap allocations per
// operation; the arithmetic and comparisons must show none.
#include "core/CalcUtils.h"
#include "core/LargeNumber.h"
#include "core/RemoteData.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr std::size_t kPairs = 4096;

struct Pairs {
    std::vector<LargeNumber> a;
    std::vector<LargeNumber> b;
};

// The same pairs on every run, so figures compare across builds.
const Pairs& RandomPairs() {
    static const Pairs pairs = [] {
        std::mt19937_64 rng(20261223);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(0, 120);
        Pairs p;
        for (std::size_t i = 0; i < kPairs; ++i) {
            p.a.emplace_back(mantissa(rng), exponent(rng));
            p.b.emplace_back(mantissa(rng), exponent(rng));
        }
        return p;
    }();
    return pairs;
}

// Texts the remote configuration serves: two decimals and a group the parser knows.
const std::vector<std::string>& RandomTexts() {
    static const std::vector<std::string> texts = [] {
        static constexpr std::array<const char*, 12> kGroups = {"",   "K",  "M",  "B",  "T",  "aa",
                                                                "ab", "ac", "ad", "ae", "af", "ag"};
        std::mt19937_64 rng(1223);
        std::uniform_int_distribution<int> hundredths(100, 99999);
        std::uniform_int_distribution<std::size_t> group(0, kGroups.size() - 1);
        std::vector<std::string> t;
        for (std::size_t i = 0; i < kPairs; ++i) {
            const int h = hundredths(rng);
            t.push_back(std::to_string(h / 100) + "." + std::to_string(h % 100 / 10) + std::to_string(h % 10) +
                        kGroups[group(rng)]);
        }
        return t;
    }();
    return texts;
}

void Report(benchmark::State& state, long allocationsBefore) {
    // Counted before the counters below allocate their own entries.
    const auto allocations = static_cast<double>(gAllocations.load() - allocationsBefore);
    const auto ops = static_cast<double>(state.iterations()) * kPairs;
    state.counters["ns/op"] = benchmark::Counter(ops, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/op"] = benchmark::Counter(allocations / ops);
}

template <typename Op>
void OverPairs(benchmark::State& state, Op op) {
    // Plain pointers, so the optimiser barrier after each result does not force the vectors'
    // own pointers to be fetched again.
    const LargeNumber* a = RandomPairs().a.data();
    const LargeNumber* b = RandomPairs().b.data();
    const long before = gAllocations.load();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairs; ++i) benchmark::DoNotOptimize(op(a[i], b[i]));
    }
    Report(state, before);
}

void BM_Add(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber& b) { return a + b; }); }
void BM_Subtract(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber& b) { return a - b; }); }
void BM_Multiply(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber& b) { return a * b; }); }
void BM_Divide(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber& b) { return a / b; }); }
void BM_LessThan(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber& b) { return a < b; }); }
void BM_LogBase1000(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber&) { return a.Log(1000.0); }); }
void BM_Round(benchmark::State& s) { OverPairs(s, [](const LargeNumber& a, const LargeNumber&) { return a.Round(); }); }
void BM_FormatNumber(benchmark::State& s) {
    OverPairs(s, [](const LargeNumber& a, const LargeNumber&) { return CalcUtils::FormatNumber(a); });
}

// Below 10 the label has two decimals (the first minutes of a game).
void BM_FormatNumberBelowTen(benchmark::State& s) {
    OverPairs(s, [](const LargeNumber& a, const LargeNumber&) { return CalcUtils::FormatNumber(LargeNumber(a.Mantissa() - 0.5)); });
}
// Into a caller's buffer, as the labels refreshed every frame do: no string at all.
void BM_WriteNumber(benchmark::State& s) {
    OverPairs(s, [](const LargeNumber& a, const LargeNumber&) {
        char buf[CalcUtils::kTextSize];
        const std::size_t length = CalcUtils::WriteNumber(a, buf);
        benchmark::DoNotOptimize(buf);
        return length;
    });
}

void BM_ConvertStringToLargeNumber(benchmark::State& state) {
    const std::vector<std::string>& texts = RandomTexts();
    const long before = gAllocations.load();
    for (auto _ : state) {
        for (const std::string& t : texts) benchmark::DoNotOptimize(RemoteData::ConvertStringToLargeNumber(t));
    }
    Report(state, before);
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_LessThan);
BENCHMARK(BM_LogBase1000);
BENCHMARK(BM_Round);
BENCHMARK(BM_FormatNumber);
BENCHMARK(BM_FormatNumberBelowTen);
BENCHMARK(BM_WriteNumber);
BENCHMARK(BM_ConvertStringToLargeNumber);

} // namespace

BENCHMARK_MAIN();
