/*
 * Converts a tick count to and from system clock time points, calendar fields and a 64-bit stored
 * form. Calendar dates go through the chrono day count, shifted between its 1970 origin and year
 * 1, while the time of day comes straight from remainders of the ticks. The stored form packs the
 * kind into the two bits above the ticks, and only local values need the clock passed in.
 */
#include "platform/core/DateTime.h"

#include "platform/services/IClock.h"

#include <limits>
#include <ratio>

namespace engine {
namespace {
using namespace std::chrono;
// kMaxTicks is about 3.16e18 and 2^62 about 4.61e18, so every valid count leaves the top two bits
// free for the kind.
constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// How many ticks either side of 1970 a clock counting `maxCount` units of `Period` reaches, as
// far as ticks go: a clock of nanoseconds (the desktop's) reaches about 292 years, one of
// microseconds (the browser's) further than ticks themselves.
template <class Period> constexpr std::int64_t ClockReachInTicks(std::int64_t maxCount) {
    using TicksPerUnit = std::ratio_divide<Period, Ticks::period>;
    static_assert(TicksPerUnit::num == 1 || TicksPerUnit::den == 1, "a clock unit of a whole number of ticks, or the reverse");
    if constexpr (TicksPerUnit::den == 1) {
        constexpr std::int64_t perUnit = TicksPerUnit::num;
        // Testing against the limit divided by perUnit avoids the overflow that multiplying first
        // could cause; too large a reach saturates.
        return maxCount > std::numeric_limits<std::int64_t>::max() / perUnit ? std::numeric_limits<std::int64_t>::max()
                                                                             : maxCount * perUnit;
    } else {
        return maxCount / TicksPerUnit::den;
    }
}
static_assert(ClockReachInTicks<std::nano>(std::numeric_limits<std::int64_t>::max()) ==
              std::numeric_limits<std::int64_t>::max() / 100);
static_assert(ClockReachInTicks<std::micro>(std::numeric_limits<std::int64_t>::max()) ==
              std::numeric_limits<std::int64_t>::max());
} // namespace

DateTime DateTime::FromTimePoint(system_clock::time_point utc) {
    // The cast truncates toward zero, so 150 ns past 1970 becomes one tick. The constructor clamps
    // the sum.
    return {duration_cast<Ticks>(utc.time_since_epoch()).count() + kUnixEpochTicks, DateKind::Utc};
}

system_clock::time_point DateTime::ToTimePoint() const {
    // A date outside the system clock's range (year 1 is what an absent stored date reads as)
    // stops at the nearest end instead of overflowing.
    constexpr std::int64_t kMax = ClockReachInTicks<system_clock::period>(system_clock::duration::max().count());
    // Year 1 lies 621'355'968'000'000'000 ticks before 1970; a nanosecond clock reaches only
    // 92'233'720'368'547'758, so that date stops there, in 1677.
    constexpr std::int64_t kMin = -kMax;
    const std::int64_t since = ticks_ - kUnixEpochTicks;
    const std::int64_t clamped = since > kMax ? kMax : since < kMin ? kMin : since;
    return system_clock::time_point(duration_cast<system_clock::duration>(Ticks(clamped)));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateKind kind) {
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // Checked before the casts below, because chrono's month and day hold only small unsigned
    // values and might not preserve an arbitrary int.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                             std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the month lacks, such as 29 February 2023, which pass the plain 1 to 31 test.
    if (!ymd.ok()) return std::nullopt;
    const std::int64_t days = sys_days(ymd).time_since_epoch().count() + kEpochDays;
    return DateTime(days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond, kind);
}

// Ticks are never negative, so the division rounds down to the day: 1970-01-01 at any hour gives
// 719162 - 719162 = 0.
year_month_day DateTime::Civil() const { return year_month_day(sys_days(days(ticks_ / kTicksPerDay - kEpochDays))); }

int DateTime::Year() const { return static_cast<int>(Civil().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil().day())); }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
// Days are whole hours, so the remainder by an hour needs no day step: 13:45:30 leaves 45:30,
// which gives 45.
int DateTime::Minute() const { return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }

std::int64_t DateTime::ToBinary(const IClock& clock) const {
    std::uint64_t bits = 0;
    switch (kind_) {
    // Bit 63 is the sign bit, so stored local times come out negative.
    case DateKind::Local: bits = static_cast<std::uint64_t>(clock.ToUtc(*this).ticks_) | kLocalBit; break;
    case DateKind::Utc: bits = static_cast<std::uint64_t>(ticks_) | kUtcBit; break;
    case DateKind::Unspecified: bits = static_cast<std::uint64_t>(ticks_); break;
    }
    return static_cast<std::int64_t>(bits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary, const IClock& clock) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTickMask);
    // Must precede construction, since the constructor would clamp excess ticks to year 9999
    // instead of rejecting them.
    if (ticks > kMaxTicks || (bits & kUtcBit && bits & kLocalBit)) return std::nullopt;
    if (bits & kLocalBit) return clock.ToLocal(DateTime(ticks, DateKind::Utc));
    return DateTime(ticks, bits & kUtcBit ? DateKind::Utc : DateKind::Unspecified);
}

} // namespace engine
