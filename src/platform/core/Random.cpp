/*
 * Expands one seed into four state words, which each draw then advances; Range maps draws onto an
 * interval and may use more than one.
 */
#include "platform/core/Random.h"

#include <random>

namespace engine {
namespace {
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::SetSeed(std::uint64_t seed) {
    for (auto& s : s_) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        s = z ^ (z >> 31);
    }
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the few lowest draws so every value is equally likely.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t x;
    // For a span of 10 the threshold is 6: dropping draws 0 to 5 leaves a multiple of 10 values.
    do x = NextUInt64();
    while (x < threshold);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

Random& Random::Shared() {
    static Random shared(std::random_device{}() | (std::uint64_t{std::random_device{}()} << 32));
    return shared;
}

} // namespace engine
