#include "platform/SweepColumns.h"

#include <limits>

namespace engine {

// The padding's low ends are not numbers: no walk goes past them, and a four-wide read from the
// last key stays inside.
void SweepColumns::Resize(std::size_t count) {
    const std::size_t padded = count + 4;
    low_.resize(padded);
    high_.resize(padded);
    x_.resize(padded);
    y_.resize(padded);
    z_.resize(padded);
    r_.resize(padded);
    trigger_.resize(padded);
    for (std::size_t n = count; n < padded; ++n) Set(n, std::numeric_limits<float>::quiet_NaN(), 0, {}, false);
}

} // namespace engine
