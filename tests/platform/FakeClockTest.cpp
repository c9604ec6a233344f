#include "platform/services/FakeClock.h"

#include "platform/services/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using engine::DateKind;
using engine::DateTime;
using engine::FakeClock;
using namespace std::chrono_literals;

TEST(FakeClock, SetAdvanceAndZone) {
    FakeClock clock;
    clock.SetUtcOffset(8h);
    clock.Set(*DateTime::FromParts(2024, 3, 10, 23, 59, 0, DateKind::Local));
    EXPECT_EQ(clock.UtcNow().Hour(), 15);
    EXPECT_EQ(clock.UtcNow().Kind(), DateKind::Utc);
    EXPECT_EQ(clock.LocalNow().Kind(), DateKind::Local);
    clock.Advance(2min);
    EXPECT_EQ(clock.LocalNow().Day(), 11);
    EXPECT_EQ(clock.LocalNow().Minute(), 1);
    clock.Advance(-std::chrono::hours(24 * 3));
    EXPECT_EQ(clock.LocalNow().Day(), 8);
    EXPECT_EQ(clock.UtcOffset(), 8h);
}

TEST(FakeClock, SettingAUniversalTimeKeepsIt) {
    FakeClock clock;
    clock.SetUtcOffset(-3h);
    const DateTime utc = *DateTime::FromParts(2030, 1, 1, 0, 0, 0, DateKind::Utc);
    clock.Set(utc);
    EXPECT_EQ(clock.UtcNow(), utc);
    EXPECT_EQ(clock.LocalNow().Year(), 2029);
}

TEST(SystemClock, UsesTheProcessTimeZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC-5", 1); // POSIX sign: five hours east
    tzset();
    engine::SystemClock clock;
    EXPECT_EQ(clock.UtcOffset(), 5h);
    EXPECT_LT(std::chrono::abs(clock.UtcNow().ToTimePoint() - std::chrono::system_clock::now()), 1s);
    const DateTime utc = clock.UtcNow();
    EXPECT_EQ(clock.ToLocal(utc) - utc, engine::Ticks(5h));
    EXPECT_EQ(clock.LocalNow().Kind(), DateKind::Local);
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
