#include "services/LastSeenMax.h"

#include "../boosts/ClockWorld.h"
#include "platform/core/IsoUtcText.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::DateKind;
using engine::DateTime;
using namespace std::chrono_literals;

namespace {
DateTime Utc(int h, int mi = 0) { return *DateTime::FromParts(2026, 6, 10, h, mi, 0, DateKind::Utc); }

struct LastSeenMaxTest : ::testing::Test {
    ClockWorld world;
    std::string StoredText() const { return world.prefs.GetString(LastSeenMax::lastSeenMaxKey); }
};
} // namespace

TEST_F(LastSeenMaxTest, AFirstWriteStoresTheDeviceTime) {
    LastSeenMax latest;
    latest.Begin(0);
    EXPECT_EQ(latest.Write(Utc(20), 12.0), Utc(20));
    EXPECT_EQ(StoredText(), "2026-06-10T20:00:00.000Z");
    EXPECT_EQ(LastSeenMax::Stored(), Utc(20));
}

TEST_F(LastSeenMaxTest, AClockSetBackCannotMoveItBackWhilePlaying) {
    world.prefs.SetString(LastSeenMax::lastSeenMaxKey, engine::FormatIsoUtc(Utc(20)));
    LastSeenMax latest;
    latest.Begin(3.0);
    // Set back five hours, two hours played: the device says 17:00, the game knows 22:00 passed.
    EXPECT_EQ(latest.Write(Utc(17), 3.0 + 7200.0), Utc(22));
    // The count goes on from the last write.
    EXPECT_EQ(latest.Write(Utc(17, 30), 3.0 + 7200.0 + 600.0), Utc(22, 10));
    // A device clock ahead of the count wins.
    EXPECT_EQ(latest.Write(Utc(23), 3.0 + 7200.0 + 660.0), Utc(23));
    EXPECT_EQ(LastSeenMax::Stored(), Utc(23));
}

TEST_F(LastSeenMaxTest, ANewRunCountsOnlyItsOwnPlayFromTheStoredMoment) {
    {
        LastSeenMax first;
        first.Begin(0);
        first.Write(Utc(20), 100.0);
    }
    // The next run's engine time starts again; time with the game closed is not counted.
    LastSeenMax second;
    second.Begin(0.5);
    EXPECT_EQ(second.Write(Utc(15), 0.5 + 60.0), Utc(20, 1));
}

TEST_F(LastSeenMaxTest, ADamagedTextIsLoggedAndWrittenAnew) {
    world.prefs.SetString(LastSeenMax::lastSeenMaxKey, "next tuesday");
    engine::LogCapture log;
    EXPECT_FALSE(LastSeenMax::Stored());
    EXPECT_TRUE(log.Contains("lastSeenMax")) << log.Text();
    EXPECT_TRUE(log.Contains("next tuesday")) << log.Text();
    LastSeenMax latest;
    latest.Begin(0);
    EXPECT_EQ(latest.Write(Utc(9), 5.0), Utc(9));
    EXPECT_EQ(LastSeenMax::Stored(), Utc(9));
}
