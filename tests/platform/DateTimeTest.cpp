#include "platform/core/DateTime.h"

#include "platform/services/FakeClock.h"

#include <gtest/gtest.h>

using engine::DateKind;
using engine::DateTime;
using engine::FakeClock;
using namespace std::chrono_literals;

TEST(DateTime, PartsRoundTripAndKnownTickCounts) {
    const auto epoch = DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateKind::Utc);
    ASSERT_TRUE(epoch);
    EXPECT_EQ(epoch->TicksCount(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 0, DateKind::Utc)->TicksCount(), 0);
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, DateKind::Utc)->TicksCount(),
              DateTime::kMaxTicks - (DateTime::kTicksPerSecond - 1));
    const DateTime t = *DateTime::FromParts(2024, 2, 29, 23, 59, 58, DateKind::Local);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Date(), *DateTime::FromParts(2024, 2, 29, 0, 0, 0, DateKind::Local));
    EXPECT_EQ(t.Date().Kind(), DateKind::Local);
}

TEST(DateTime, ImpossibleDatesGiveNothing) {
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29, 0, 0, 0, DateKind::Local));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31, 0, 0, 0, DateKind::Local));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1, 0, 0, 0, DateKind::Local));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24, 0, 0, DateKind::Local));
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1, 0, 0, 0, DateKind::Local));
}

TEST(DateTime, TimePointConversionsAgree) {
    const auto now = std::chrono::system_clock::now();
    const DateTime t = DateTime::FromTimePoint(now);
    EXPECT_EQ(t.Kind(), DateKind::Utc);
    EXPECT_LT(std::chrono::abs(t.ToTimePoint() - now), 1us);
}

TEST(DateTime, DatesBeyondTheSystemClockStopAtItsEnds) {
    // Year 1 is what an absent stored date reads as; the window asks the system for its offset.
    const auto first = DateTime::FromParts(1, 1, 1, 0, 0, 0, DateKind::Utc)->ToTimePoint();
    const auto last = DateTime::FromParts(9999, 12, 31, 23, 59, 59, DateKind::Utc)->ToTimePoint();
    EXPECT_LT(first, DateTime::FromParts(1700, 1, 1, 0, 0, 0, DateKind::Utc)->ToTimePoint());
    EXPECT_GT(last, DateTime::FromParts(2250, 1, 1, 0, 0, 0, DateKind::Utc)->ToTimePoint());
    EXPECT_LT(first, last);
}

TEST(DateTime, BinaryFormOfALocalTimeHoldsUniversalTicksAndBit63) {
    FakeClock clock;
    clock.SetUtcOffset(2h);
    const DateTime local = *DateTime::FromParts(2024, 6, 1, 14, 30, 0, DateKind::Local);
    const std::int64_t binary = local.ToBinary(clock);
    const auto bits = static_cast<std::uint64_t>(binary);
    EXPECT_EQ(bits >> 62, 2u);
    EXPECT_EQ(static_cast<std::int64_t>(bits & ((1ULL << 62) - 1)),
              DateTime::FromParts(2024, 6, 1, 12, 30, 0, DateKind::Utc)->TicksCount());
    const auto back = DateTime::FromBinary(binary, clock);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, local);
    EXPECT_EQ(back->Kind(), DateKind::Local);
}

TEST(DateTime, BinaryFormReadInAnotherZoneGivesThatZonesLocalTime) {
    FakeClock clock;
    clock.SetUtcOffset(2h);
    const std::int64_t binary = DateTime::FromParts(2024, 6, 1, 14, 0, 0, DateKind::Local)->ToBinary(clock);
    clock.SetUtcOffset(-5h);
    EXPECT_EQ(DateTime::FromBinary(binary, clock)->Hour(), 7);
}

TEST(DateTime, BinaryFormKeepsUtcAndUnspecifiedKinds) {
    FakeClock clock;
    clock.SetUtcOffset(3h);
    for (DateKind kind : {DateKind::Utc, DateKind::Unspecified}) {
        const DateTime t = *DateTime::FromParts(2001, 9, 9, 1, 46, 40, kind);
        const auto back = DateTime::FromBinary(t.ToBinary(clock), clock);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->TicksCount(), t.TicksCount());
        EXPECT_EQ(back->Kind(), kind);
    }
    EXPECT_EQ(DateTime::MinValue().ToBinary(clock), 0);
}

TEST(DateTime, ImpossibleBinaryValuesGiveNothing) {
    FakeClock clock;
    EXPECT_FALSE(DateTime::FromBinary(-1, clock)); // both kind bits
    EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, clock));
}

TEST(DateTime, ArithmeticAndOrder) {
    const DateTime a = *DateTime::FromParts(2024, 12, 31, 23, 59, 0, DateKind::Local);
    const DateTime b = a + 2min;
    EXPECT_EQ(b.Year(), 2025);
    EXPECT_EQ(b.Day(), 1);
    EXPECT_GT(b.Date(), a);
    EXPECT_EQ(b - a, engine::Ticks(2min));
    EXPECT_EQ(DateTime(-5, DateKind::Utc).TicksCount(), 0);
}
