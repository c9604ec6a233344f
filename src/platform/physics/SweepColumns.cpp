#include "platform/physics/SweepColumns.h"

#include <limits>

namespace engine {

void SweepColumns::Grow(std::size_t size) {
    low_.resize(size);
    high_.resize(size);
    x_.resize(size);
    y_.resize(size);
    z_.resize(size);
    r_.resize(size);
    trigger_.resize(size);
    index_.resize(size, kFree);
}

// The padding's low ends are not numbers: no walk goes past them.
void SweepColumns::Resize(std::size_t count) {
    Reserve(count);
    for (std::size_t n = count; n < count + kPadding; ++n) {
        Set(n, std::numeric_limits<float>::quiet_NaN(), 0, {}, false);
        index_[n] = kFree;
    }
    count_ = count;
}

std::size_t SweepColumns::CloseUp(std::size_t count) {
    const Places c = places();
    std::size_t kept = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (c.index[n] == kFree) continue;
        if (kept != n) c.Copy(kept, n);
        ++kept;
    }
    return kept;
}

// Insertion: the keys start in the last step's order, which pieces moving a little keep almost
// sorted.
bool SweepColumns::SortByLow(std::size_t count) {
    const Places c = places();
    bool moved = false;
    for (std::size_t n = 1; n < count; ++n) {
#if defined(__SSE2__)
        // Most keys are in order already: four of them are passed over at once.
        while (n + 4 <= count &&
               _mm_movemask_ps(_mm_cmplt_ps(_mm_loadu_ps(c.low + n), _mm_loadu_ps(c.low + n - 1))) == 0)
            n += 4;
        if (n >= count) break;
#endif
        if (!(c.low[n] < c.low[n - 1])) continue;
        moved = true;
        const Places::Key key = c.Get(n);
        std::size_t m = n;
        for (; m > 0 && key.low < c.low[m - 1]; --m) c.Copy(m, m - 1);
        c.Put(m, key);
    }
    return moved;
}

} // namespace engine
