// Whole-game runs through the real binary: the testers' debug options set from a script, and the
// haptics the game has played, as the state reports them.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlayDebugCommand, TestModeBuysForNothingAndTheHapticsCountWhatThePacingLetsThrough) {
    PlayRun run;
    // The buttons see test mode at the wallet's next change, which the first cut brings.
    const std::string script = "advance 1\nstate\ndebug IsAdsOn false\ndebug CurrentDate 3\n"
                               "debug TestMode true\ntap\nadvance 20\nstate\n"
                               "press Upgrade.Count\npress Upgrade.Speed\nstate\n"
                               "advance 1.1\npress Upgrade.Income\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.Output();
    EXPECT_EQ(lines[0]["haptics"], (nlohmann::json{{"light", 0}, {"success", 0}}));
    // Every cut is a light tick.
    const int light = lines[1]["haptics"]["light"];
    EXPECT_GT(light, 0);
    EXPECT_EQ(lines[1]["haptics"]["success"], 0);
    // Two purchases whatever the wallet holds: levels bought, nothing paid. The second success
    // buzz comes within the first one's second, so it is dropped.
    EXPECT_EQ(lines[2]["upgrades"]["Count"]["level"], 2);
    EXPECT_EQ(lines[2]["upgrades"]["Speed"]["level"], 2);
    EXPECT_EQ(lines[2]["balance"], lines[1]["balance"]);
    EXPECT_EQ(lines[2]["haptics"]["success"], 1);
    EXPECT_EQ(lines[2]["haptics"]["light"], light);
    // A second later the gate is open again.
    EXPECT_EQ(lines[3]["upgrades"]["Income"]["level"], 2);
    EXPECT_EQ(lines[3]["haptics"]["success"], 2);
}

TEST(PlayDebugCommand, AnUnknownOptionOrABadValueIsAnErrorNamingIt) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"debug Nonsense 1", "no debug option named \"Nonsense\""},
                          Case{"debug TestMode maybe", "cannot take the value \"maybe\""},
                          Case{"debug CurrentDate soon", "cannot take the value \"soon\""},
                          Case{"debug TestMode", "debug NAME VALUE"}}) {
        SCOPED_TRACE(c.line);
        PlayRun run;
        EXPECT_EQ(run.Run(std::string("advance 0.5\n") + c.line + "\n", "--fresh --strict"), 1);
        EXPECT_NE(run.Errors().find(c.error), std::string::npos) << run.Errors();
    }
}
