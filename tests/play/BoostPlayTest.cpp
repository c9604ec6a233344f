// A whole game through the real binary: a board with enough caps whose automatic-tapping boost
// has been introduced shows it, and pressing it with a watched advertisement runs it and counts
// the day's boost.
#include "PlayRun.h"

#include <gtest/gtest.h>

TEST(PlayBoost, AnUnlockedBoostIsPressedWatchedAndRuns) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 2\nstate\npref unlockKey0 int 5\npref FirstTimeAutoClick int 1\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n"
                      "state\nads rewarded watch\npress Boost.AutoClick\nadvance 3\nstate\nprefs\n",
                      "--fresh --strict --seed 3"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["boosts"]["Boost.AutoClick"]["state"], "locked");
    EXPECT_EQ(lines[0]["boosts"]["Boost.DoubleIncome"]["state"], "locked");
    EXPECT_EQ(lines[1]["board"]["caps"], 6);
    EXPECT_EQ(lines[1]["boosts"]["Boost.AutoClick"]["state"], "ready");
    EXPECT_EQ(lines[1]["boosts"]["Boost.ColoredPasta"]["state"], "locked");

    const auto& pressed = lines[2];
    EXPECT_EQ(pressed["boosts"]["Boost.AutoClick"]["state"], "running");
    EXPECT_GT(pressed["boosts"]["Boost.AutoClick"]["timeLeft"].get<double>(), 20.0);
    EXPECT_LT(pressed["boosts"]["Boost.AutoClick"]["timeLeft"].get<double>(), 30.0);
    EXPECT_TRUE(pressed["labels"].contains("Boost.AutoClick.Timer"));
    EXPECT_EQ(lines[3]["BoostCount"], 1) << run.Output();
}
