#pragma once
// The game's uniform random integers (xoshiro256** seeded through splitmix64), the same sequence
// for the same seed on every platform. Range(min, max) follows the engine convention for
// integers: min inclusive, max exclusive, and min itself when max <= min. Shared() is the one
// generator the game's static random calls use; tests and the headless runner seed it.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);
    std::uint64_t NextUInt64();
    int Range(int minInclusive, int maxExclusive);

    // Seeded from the system's entropy at first use.
    static Random& Shared();

private:
    std::uint64_t s_[4];
};

} // namespace engine
