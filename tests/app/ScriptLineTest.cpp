#include "app/game/ScriptLine.h"

#include <gtest/gtest.h>

using namespace app;

TEST(ScriptLine, SplitsWordsAndDropsComments) {
    ScriptLine l = SplitScriptLine("  press   Upgrade.Count  # buy one\r", 7);
    EXPECT_EQ(l.command, "press");
    ASSERT_EQ(l.args.size(), 1u);
    EXPECT_EQ(l.args[0], "Upgrade.Count");
    EXPECT_EQ(l.number, 7);
    EXPECT_TRUE(SplitScriptLine("# only a comment", 1).command.empty());
    EXPECT_TRUE(SplitScriptLine("   ", 2).command.empty());
}

TEST(ScriptLine, ParsesDurations) {
    struct Case { const char* text; std::optional<double> seconds; } cases[] = {
        {"90s", 90}, {"59m", 3540}, {"3h30m", 12600}, {"2d", 172800}, {"45", 45}, {"1.5h", 5400},
        {"", std::nullopt}, {"3x", std::nullopt}, {"h", std::nullopt}, {"-5", std::nullopt}, {"5m3", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(ParseDuration(c.text), c.seconds) << c.text;
}

TEST(ScriptLine, ParsesIsoLocalTimesAndRefusesImpossibleDates) {
    EXPECT_EQ(ParseIsoLocal("1970-01-02"), 86400);
    EXPECT_EQ(ParseIsoLocal("2024-02-29T23:59:59"), 1709251199);
    EXPECT_EQ(ParseIsoLocal("2023-02-29"), std::nullopt);
    EXPECT_EQ(ParseIsoLocal("2026-04-31T10:00:00"), std::nullopt);
    EXPECT_EQ(ParseIsoLocal("2026-12-23T24:00:00"), std::nullopt);
    EXPECT_EQ(ParseIsoLocal("2026-12-23 10:00"), std::nullopt);
}
