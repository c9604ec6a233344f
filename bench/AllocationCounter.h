#pragma once
// Counts heap allocations in a benchmark program by replacing the global allocator. Include it
// in exactly one source of the program (each benchmark program is one source).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};

// GCC cannot see that the pair matches.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// Allocations since `before`, as a counter averaged over the benchmark's iterations.
inline void ReportAllocations(benchmark::State& state, long before) {
    const auto allocations = static_cast<double>(gAllocations.load() - before); // before the counter's own
    state.counters["allocs/iter"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
