/*
 * Exercises the storing and reading of dates against a clock the tests set by hand. Losing focus
 * or quitting makes the DateManager component write the last seen time, and losing focus also
 * writes a faked day built from the debug options. The static readers then take those entries from
 * the prefs, falling back to the local time when nothing usable is stored. GetNow and GetToday use
 * the faked day once the console is initialized.
 */
#include "services/DateManager.h"

#include "../boosts/ClockWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsArray.h"
#include "platform/core/Time.h"
#include "services/DebugOptions.h"

#include <gtest/gtest.h>

using engine::DateKind;
using engine::DateTime;
using namespace std::chrono_literals;

namespace {

struct DateManagerFixture : ::testing::Test {
    // Outlives engine, since members are destroyed in reverse order, so the component never runs
    // without its clock and prefs.
    ClockWorld world;
    engine::Engine engine;
    void SetUp() override {
        engine::Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        engine::Scene* scene = engine.scenes().LoadSceneNow(0);
        scene->CreateObject("DateManager").AddComponent<DateManager>();
    }
    // The loss of focus does the storing; focus is given back so that a later call is a fresh
    // loss.
    void LeaveApp() {
        engine.SendApplicationFocus(false);
        engine.SendApplicationFocus(true);
    }
};

} // namespace

TEST_F(DateManagerFixture, DateRoundTripsThroughTwoIntEntriesAsLocalTime) {
    const DateTime when = ClockWorld::Local(2025, 6, 30, 21, 15, 42);
    DateManager::WriteDate("lastSeen", when);

    const std::int32_t high = world.prefs.GetInt("lastSeen_highBits");
    EXPECT_TRUE(world.prefs.HasKey("lastSeen_lowBits"));
    // Bit 63 of the whole value is the sign bit of the upper int, so a local date makes that int
    // negative.
    EXPECT_LT(high, 0) << "bit 63 marks a local time";
    // The ticks are kept in universal time: two hours earlier than the local reading.
    const std::int64_t binary = engine::PrefsArray::GetLong(world.prefs, "lastSeen", 0);
    // The mask clears the top two bits, which hold the kind, and leaves the ticks. 21:15:42 local
    // at two hours ahead is kept as 19:15:42.
    EXPECT_EQ(binary & 0x3FFF'FFFF'FFFF'FFFF, (when - 2h).TicksCount());

    const DateTime back = DateManager::ReadDate("lastSeen", DateTime());
    EXPECT_EQ(back, when);
    EXPECT_EQ(back.Kind(), DateKind::Local);

    // A player who travels reads the same instant in the new zone.
    world.clock.SetUtcOffset(-5h);
    // From +2 to -5 hours is a shift of seven, so 21:15:42 now reads as 14:15:42.
    EXPECT_EQ(DateManager::ReadDate("lastSeen", DateTime()), when - 7h);
}

TEST_F(DateManagerFixture, FocusLossAndQuitStoreLastSeenButRegainingFocusDoesNot) {
    world.SetLocal(2025, 3, 10, 9, 0);
    engine.SendApplicationFocus(true);
    EXPECT_FALSE(world.prefs.HasKey("lastSeen_lowBits"));

    engine.SendApplicationFocus(false);
    EXPECT_EQ(DateManager::GetLastSeenDate(), ClockWorld::Local(2025, 3, 10, 9, 0));

    world.clock.Advance(3h);
    engine.SendApplicationQuit();
    EXPECT_EQ(DateManager::GetLastSeenDate(), ClockWorld::Local(2025, 3, 10, 12, 0));
}

TEST_F(DateManagerFixture, FirstStartSeesNoTimeAway) {
    // With no entry stored the last seen time is the present, so the time away comes out as zero.
    EXPECT_EQ(DateManager::GetLastSeenDate(), world.clock.LocalNow());
    EXPECT_EQ(DateManager::GetNow(), world.clock.LocalNow());
    EXPECT_EQ(DateManager::GetToday(), ClockWorld::Local(2024, 1, 1, 0, 0));
}

TEST_F(DateManagerFixture, FakedDayIsStoredInEveryBuildAndReadOnlyInDebugMode) {
    DebugOptions::CreateAndRegister(world.console);
    // Takes effect at the next loss of focus, when day 5 is joined to the month and time of that
    // moment.
    DebugOptions::Current()->SetCurrentDate(5);
    world.SetLocal(2025, 4, 20, 18, 30, 10);
    LeaveApp();
    world.clock.Advance(26h);

    EXPECT_EQ(DateManager::GetNow(), world.clock.LocalNow()) << "not in debug mode";

    world.console.Initialize();
    // The real clock stands at 20:30:10 on 21 April by now, yet the stored day 5 at 18:30:10 is
    // what is told.
    EXPECT_EQ(DateManager::GetNow(), ClockWorld::Local(2025, 4, 5, 18, 30, 10));
    EXPECT_EQ(DateManager::GetToday(), ClockWorld::Local(2025, 4, 5, 0, 0));
    world.clock.Advance(1h);
    EXPECT_EQ(DateManager::GetNow(), ClockWorld::Local(2025, 4, 5, 18, 30, 10)) << "the running clock is ignored";
}

TEST_F(DateManagerFixture, DebugModeWithNothingStoredTellsLocalNow) {
    world.console.Initialize();
    EXPECT_EQ(DateManager::GetNow(), world.clock.LocalNow());
}

TEST_F(DateManagerFixture, DebugDayMissingFromTheMonthKeepsTheOldFakedDate) {
    DebugOptions::CreateAndRegister(world.console);
    DebugOptions::Current()->SetCurrentDate(3);
    world.SetLocal(2025, 11, 20, 10, 0);
    // Stores 3 November 10:00 as the faked date, the value that must outlast the failed attempt
    // below.
    LeaveApp();

    DebugOptions::Current()->SetCurrentDate(31); // November has 30 days
    world.clock.Advance(2h);
    engine::LogCapture log;
    LeaveApp();

    // The impossible day stops only the faked entry: the last seen time still moves on to 12:00.
    EXPECT_EQ(DateManager::GetLastSeenDate(), ClockWorld::Local(2025, 11, 20, 12, 0));
    EXPECT_EQ(DateManager::ReadDate("fakeToday", DateTime()), ClockWorld::Local(2025, 11, 3, 10, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("debug day 31 does not exist in 2025-11"));
}

TEST_F(DateManagerFixture, DamagedStoredDateIsNamedAndTheCurrentTimeUsed) {
    // Both kind bits set: no date has that form.
    world.prefs.SetInt("lastSeen_lowBits", 0);
    // All upper bits are set, the two kind bits among them, so the value cannot be decoded and the
    // reader falls back to the clock.
    world.prefs.SetInt("lastSeen_highBits", -1);
    engine::LogCapture log;
    EXPECT_EQ(DateManager::GetLastSeenDate(), world.clock.LocalNow());
    EXPECT_TRUE(log.Contains("\"lastSeen\""));
}

TEST_F(DateManagerFixture, WithoutDebugOptionsTheFakedDayIsTheFirst) {
    world.SetLocal(2025, 2, 14, 7, 45);
    LeaveApp();
    // No options were registered, so day 1 is used with the month and time of leaving: 14 February
    // 07:45 becomes 1 February 07:45.
    EXPECT_EQ(DateManager::ReadDate("fakeToday", DateTime()), ClockWorld::Local(2025, 2, 1, 7, 45));
}
