/*
 * Decides whether stored mission counts still belong to today. DateControl compares the last seen
 * date with the current day, then calls either ResetMissionProgress or LoadMissionData, which
 * CountingController records as text. Each case needs the last seen date written before the clock
 * moves on to the time of return.
 */
#include "services/IProgressController.h"

#include "../boosts/ClockWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;

namespace {

struct CountingController : IProgressController {
    std::string calls;
    // The calls are joined in order, so comparing the whole text also shows that no second call
    // was made.
    void LoadMissionData() override { calls += "load;"; }
    void SaveMissionData() override { calls += "save;"; }
    void ResetMissionProgress() override { calls += "reset;"; }
};

struct Case {
    const char* what;
    engine::DateTime lastSeen;
    engine::DateTime now;
    const char* expected;
};

} // namespace

TEST(DateControl, ClearsCountsOfAnEarlierDayAndLoadsTodays) {
    using W = ClockWorld;
    // A reset needs a last seen time before today's midnight: 23:59 on 1 May is earlier than 2 May
    // 00:00, while midnight itself is not. A date in the future is not earlier either, so a clock
    // set back keeps the counts.
    const Case cases[] = {
        {"left 23:59, back 00:01", W::Local(2025, 5, 1, 23, 59), W::Local(2025, 5, 2, 0, 1), "reset;"},
        {"left 08:00, back 20:00", W::Local(2025, 5, 2, 8, 0), W::Local(2025, 5, 2, 20, 0), "load;"},
        {"left at midnight itself", W::Local(2025, 5, 2, 0, 0), W::Local(2025, 5, 2, 9, 0), "load;"},
        {"away a month", W::Local(2025, 4, 2, 12, 0), W::Local(2025, 5, 2, 12, 0), "reset;"},
        {"clock set back a day", W::Local(2025, 5, 3, 10, 0), W::Local(2025, 5, 2, 10, 0), "load;"},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps one case's stored date out of the next.
        ClockWorld world;
        world.clock.Set(c.lastSeen);
        DateManager::WriteDate(DateManager::lastSeenKey, world.clock.LocalNow());
        world.clock.Set(c.now);
        CountingController controller;
        controller.DateControl();
        EXPECT_EQ(controller.calls, c.expected) << c.what;
    }
}

TEST(DateControl, FirstStartEverLoads) {
    ClockWorld world;
    // One second after midnight is the tightest case: with nothing stored, last seen equals now
    // and still falls within today.
    world.SetLocal(2025, 5, 2, 0, 0, 1);
    CountingController controller;
    controller.DateControl();
    EXPECT_EQ(controller.calls, "load;");
}

TEST(DateControl, DebugModeCountsTheFakedDay) {
    ClockWorld world;
    world.SetLocal(2025, 5, 2, 10, 0);
    DateManager::WriteDate(DateManager::lastSeenKey, world.clock.LocalNow());
    DateManager::WriteDate(DateManager::fakeTodayKey, ClockWorld::Local(2025, 5, 9, 10, 0));
    world.clock.Advance(1h);

    CountingController beforeDebug;
    beforeDebug.DateControl();
    EXPECT_EQ(beforeDebug.calls, "load;");

    // From here today is the faked 9 May, so the last visit on 2 May is an earlier day. Before
    // this the same stored dates gave a load.
    world.console.Initialize();
    CountingController inDebug;
    inDebug.DateControl();
    EXPECT_EQ(inDebug.calls, "reset;");
}
