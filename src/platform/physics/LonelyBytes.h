#pragma once
// Sixteen layer numbers at a time (a byte each) against the few layers that meet nothing: the
// bits of those that are on another layer. Usable when there are at most kMost such layers (and
// the machine has SSE2); otherwise the caller asks layer by layer.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class LonelyBytes {
public:
    static constexpr int kMost = 4;

    explicit LonelyBytes(std::uint32_t lonelyLayers) {
#if defined(__SSE2__)
        int n = 0;
        for (int layer = 0; layer < 32; ++layer) {
            if ((lonelyLayers >> layer & 1u) == 0) continue;
            if (n == kMost) return;
            layers_[n++] = _mm_set1_epi8(static_cast<char>(layer));
        }
        count_ = n;
        usable = n > 0;
#else
        (void)lonelyLayers;
#endif
    }

    bool usable = false;

    // Bit k set when layers[k] is not one of the lonely layers.
    std::uint32_t OthersAmong(const std::uint8_t* layers) const {
#if defined(__SSE2__)
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layers));
        __m128i lonely = _mm_setzero_si128();
        for (int k = 0; k < count_; ++k) lonely = _mm_or_si128(lonely, _mm_cmpeq_epi8(v, layers_[k]));
        return ~static_cast<std::uint32_t>(_mm_movemask_epi8(lonely)) & 0xffffu;
#else
        (void)layers;
        return 0xffffu;
#endif
    }

private:
#if defined(__SSE2__)
    __m128i layers_[kMost];
#endif
    int count_ = 0;
};

} // namespace engine
