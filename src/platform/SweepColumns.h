#pragma once
// The physics step's sweep keys laid out as columns (low end, centre, radius, trigger flag), so
// that the keys after one are tested four at a time. Every test is the sweep's own coarse test,
// the same operations in the same order, so the same pairs come out in the same order as one key
// at a time: the overlap of the bounds along x, then the distance between the centres against the
// sum of the radii.
//
// The walk after a key stops at the first key whose low end is past its high end (or is not a
// number), as a walk one at a time over keys sorted by their low ends does.

#include "platform/Collider.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class SweepColumns {
public:
    // Room for `count` keys, plus the padding that stops every walk at the end.
    void Resize(std::size_t count);
    void Set(std::size_t n, float low, float high, const BoundingSphere& b, bool trigger) {
        low_[n] = low;
        high_[n] = high;
        x_[n] = b.center.x;
        y_[n] = b.center.y;
        z_[n] = b.center.z;
        r_[n] = b.radius;
        trigger_[n] = trigger ? -1 : 0;
    }
    bool trigger(std::size_t n) const { return trigger_[n] != 0; }

    // Calls near(m), in order, for every key m after n whose bounds are not apart from n's;
    // only the triggers among them when `triggersOnly`.
    template <class F> void ForEachNear(std::size_t n, bool triggersOnly, F&& near) const;

private:
    std::vector<float> low_, high_, x_, y_, z_, r_;
    std::vector<std::int32_t> trigger_;
};

#if defined(__SSE2__)
template <class F> void SweepColumns::ForEachNear(std::size_t n, bool triggersOnly, F&& near) const {
    const __m128 high = _mm_set1_ps(high_[n]);
    const __m128 px = _mm_set1_ps(x_[n]), py = _mm_set1_ps(y_[n]), pz = _mm_set1_ps(z_[n]);
    const __m128 pr = _mm_set1_ps(r_[n]);
    for (std::size_t m = n + 1;; m += 4) {
        // The lanes before the first one past n's high end are in reach along x.
        const int along = _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(&low_[m]), high));
        const int lanes = ((along + 1) & ~along) - 1; // below the lowest lane that is out
        const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(&x_[m]));
        const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(&y_[m]));
        const __m128 dz = _mm_sub_ps(pz, _mm_loadu_ps(&z_[m]));
        const __m128 reach = _mm_add_ps(pr, _mm_loadu_ps(&r_[m]));
        const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        int close = ~_mm_movemask_ps(_mm_cmpgt_ps(d2, _mm_mul_ps(reach, reach))) & lanes;
        if (triggersOnly)
            close &= _mm_movemask_ps(_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&trigger_[m]))));
        for (; close; close &= close - 1) near(m + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(close))));
        if (lanes != 0xF) return;
    }
}
#else
template <class F> void SweepColumns::ForEachNear(std::size_t n, bool triggersOnly, F&& near) const {
    for (std::size_t m = n + 1; low_[m] <= high_[n]; ++m) {
        if (triggersOnly && !trigger_[m]) continue;
        const float dx = x_[n] - x_[m], dy = y_[n] - y_[m], dz = z_[n] - z_[m], reach = r_[n] + r_[m];
        if (!(dx * dx + dy * dy + dz * dz > reach * reach)) near(m);
    }
}
#endif

} // namespace engine
