#include "platform/SweepColumns.h"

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
    std::size_t kept = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (index_[n] == kFree) continue;
        if (kept != n) Copy(kept, n);
        ++kept;
    }
    return kept;
}

// Insertion: the keys start in the last step's order, which pieces moving a little keep almost
// sorted.
bool SweepColumns::SortByLow(std::size_t count) {
    bool moved = false;
    float* const low = low_.data();
    for (std::size_t n = 1; n < count; ++n) {
        if (!(low[n] < low[n - 1])) continue;
        moved = true;
        const float keyLow = low[n], keyHigh = high_[n], x = x_[n], y = y_[n], z = z_[n], r = r_[n];
        const std::int32_t trigger = trigger_[n];
        const std::uint32_t index = index_[n];
        std::size_t m = n;
        for (; m > 0 && keyLow < low[m - 1]; --m) Copy(m, m - 1);
        low[m] = keyLow;
        high_[m] = keyHigh;
        x_[m] = x;
        y_[m] = y;
        z_[m] = z;
        r_[m] = r;
        trigger_[m] = trigger;
        index_[m] = index;
    }
    return moved;
}

} // namespace engine
