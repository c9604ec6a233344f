#pragma once
// A calendar date and time as a count of 100-nanosecond ticks since 0001-01-01 00:00, with a
// kind saying whether the count is universal time, local time or unspecified. The game's
// stored dates use its binary form (ToBinary/FromBinary): bits 0-61 hold the ticks in universal
// time and bits 62-63 the kind (bit 62 universal, bit 63 local); a local time is converted with
// the clock's time zone on the way in and on the way out. A plain value type.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

class IClock;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks are clamped to 0001-01-01 .. 9999-12-31.
    constexpr DateTime(std::int64_t ticks, DateKind kind)
        : ticks_(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks), kind_(kind) {}

    static constexpr DateTime MinValue() { return {}; }
    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);
    // Nothing when a field is out of range (for example the 31st of a 30-day month).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             DateKind kind);

    std::chrono::system_clock::time_point ToTimePoint() const; // the ticks as if they were UTC
    std::int64_t TicksCount() const { return ticks_; }
    DateKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The same day at 00:00, same kind.
    DateTime Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }

    std::int64_t ToBinary(const IClock& clock) const;
    // Nothing for a value no date can have (ticks beyond 9999 or both kind bits set).
    static std::optional<DateTime> FromBinary(std::int64_t binary, const IClock& clock);

    DateTime operator+(Ticks d) const { return {ticks_ + d.count(), kind_}; }
    DateTime operator-(Ticks d) const { return {ticks_ - d.count(), kind_}; }
    Ticks operator-(DateTime o) const { return Ticks(ticks_ - o.ticks_); }
    // Compares the tick counts only, whatever the kinds.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    std::chrono::year_month_day Civil() const;

    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

} // namespace engine
