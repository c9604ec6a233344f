// A whole first session through the real binary: the start screen, the first tap, the HUD and
// money coming in.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlayStartScreen, AFreshGameStartsOnTheFirstTapShowsMapOneAndEarns) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 1\nstate\ntap\nstate\nadvance 30\nstate\nprefs\n"), 0) << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.Output();
    const auto& before = lines[0];
    EXPECT_FALSE(before["started"].get<bool>());
    EXPECT_TRUE(before["buttons"]["TapToPlay"]["active"].get<bool>());
    EXPECT_EQ(before["labels"]["LevelCounter"], "Map 1");

    const auto& after = lines[1];
    EXPECT_TRUE(after["started"].get<bool>());
    EXPECT_FALSE(after["buttons"]["TapToPlay"]["active"].get<bool>());

    const auto& later = lines[2];
    const std::string income = later["labels"]["IncomePerSecond"];
    EXPECT_NE(income.find("/s"), std::string::npos) << income;
    EXPECT_NE(income, "0.00/s");
    EXPECT_EQ(later["labels"]["LevelCounter"], "Map 1");
    // Cuts have paid by now (a piece takes one knife revolution, about 13 s, to come out).
    EXPECT_GT(lines[3]["coinM"].get<double>(), 0.0) << lines[3].dump();
    EXPECT_TRUE(lines[3].contains("totalIncomeMantis"));
}
