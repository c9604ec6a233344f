#pragma once
// The allocation counter of the benchmark programs (see CountingAllocator.h) and a helper that
// reports it per iteration. Include it in exactly one source of the program (each benchmark
// program is one source).

#include "CountingAllocator.h"

#include <benchmark/benchmark.h>

inline std::atomic<long>& gAllocations = bench::allocations;

// Allocations since `before`, as a counter averaged over the benchmark's iterations.
inline void ReportAllocations(benchmark::State& state, long before) {
    const auto allocations = static_cast<double>(gAllocations.load() - before); // before the counter's own
    state.counters["allocs/iter"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
