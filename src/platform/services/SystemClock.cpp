/*
 * Reads the system clock and asks the C library for the local zone's offset at a given instant.
 */
#include "platform/services/SystemClock.h"

#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const { return DateTime::FromTimePoint(std::chrono::system_clock::now()); }

std::chrono::seconds SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc.ToTimePoint());
    std::tm tm{};
    // A failed conversion yields offset 0, so local time then equals universal time.
    if (!localtime_r(&t, &tm)) return std::chrono::seconds(0);
    return std::chrono::seconds(tm.tm_gmtoff);
}

} // namespace engine
