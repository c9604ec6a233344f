// Whole-game runs through the real binary: a first start, and the store across restarts and
// crashes.
#include "PlayRun.h"

#include <gtest/gtest.h>

TEST(PlayStart, AFreshStartPrintsEveryStateKeyOnOneLine) {
    PlayRun run;
    ASSERT_EQ(run.Run("state\nadvance 1\nstate\n"), 0) << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.Output();
    for (const char* key : {"time", "map", "unlockedMaps", "started", "balance", "labels", "buttons", "board",
                            "upgrades", "boosts", "panels"})
        EXPECT_TRUE(lines[1].contains(key)) << key;
    EXPECT_NEAR(lines[1]["time"].get<double>() - lines[0]["time"].get<double>(), 1.0, 1e-3);
}

TEST(PlayStore, RestartKeepsTheStore) {
    PlayRun run;
    ASSERT_EQ(run.Run("pref coinM float 4.5\npref coinEXP int 3\nadvance 2\nprefs\nstate\nrestart\nadvance 1\n"
                      "prefs\nstate\n"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["coinM"], 4.5);
    EXPECT_EQ(lines[2]["coinEXP"], 3);
    EXPECT_EQ(lines[3]["balance"], lines[1]["balance"]);
    EXPECT_EQ(lines[3]["upgrades"], lines[1]["upgrades"]);

    // And the next launch of the program on the same folder.
    ASSERT_EQ(run.Run("prefs\n", ""), 0) << run.Errors();
    EXPECT_EQ(run.Lines()[0]["coinM"], 4.5);
}

TEST(PlayStore, ACrashLosesAtMostTheLastFrame) {
    PlayRun run;
    ASSERT_EQ(run.Run("pref coinEXP int 3\nadvance 3\nstate\nprefs\ncrash\nadvance 1\nstate\nprefs\n"), 0) << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Everything saved by the end of the last whole frame is there after the crash.
    for (auto& [key, value] : lines[1].items()) EXPECT_TRUE(lines[3].contains(key)) << key;
    EXPECT_EQ(lines[3]["coinEXP"], 3);
    EXPECT_EQ(lines[2]["balance"], lines[0]["balance"]);
    EXPECT_EQ(lines[2]["unlockedMaps"], lines[0]["unlockedMaps"]);
}

TEST(PlayScript, BadLinesReportAndTheRunGoesOnUnlessStrict) {
    PlayRun run;
    ASSERT_EQ(run.Run("frames 1\nwobble\nfames 2\nstate\n"), 0);
    EXPECT_NE(run.Errors().find("line 2 (wobble): unknown command"), std::string::npos) << run.Errors();
    EXPECT_NE(run.Errors().find("line 3 (fames 2): unknown command"), std::string::npos);
    EXPECT_EQ(run.Lines().size(), 1u);

    EXPECT_EQ(run.Run("frames 1\nwobble\nstate\n", "--strict"), 1);
    EXPECT_TRUE(run.Output().empty());
}

TEST(PlayScript, ABadCommandLineOrScriptFileEndsWithCodeTwo) {
    PlayRun run;
    EXPECT_EQ(run.Run("state\n", "--step 0"), 2);
    EXPECT_NE(run.Errors().find("--step"), std::string::npos);
    const std::string missingScript =
        std::string("'") + EXTRUDER_BINARY + "' --headless --script /nonexistent/x.txt 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(missingScript.c_str())), 2);
}

TEST(PlayScript, AnUnusableDataFolderOrMissingRemoteFileEndsWithCodeTwo) {
    PlayRun run;
    std::filesystem::create_directories(run.DataFolder().parent_path());
    const auto inTheWay = run.DataFolder().parent_path() / "a-file";
    std::ofstream(inTheWay) << "not a folder";
    EXPECT_EQ(run.Run("state\n", "--data '" + inTheWay.string() + "'"), 2);
    EXPECT_NE(run.Errors().find("a-file"), std::string::npos) << run.Errors();
    EXPECT_EQ(run.Run("state\n", "--remote-config /nonexistent/remote.json"), 2);
    EXPECT_NE(run.Errors().find("/nonexistent/remote.json"), std::string::npos) << run.Errors();
}

TEST(PlayScript, ABrokenRemoteFileIsReportedAndTheGameRunsOnItsDefaults) {
    PlayRun run;
    const auto broken = run.DataFolder().parent_path() / "broken.json";
    std::ofstream(broken) << "{\"KnifeRotationPerSecond\": 0.1,\n oops}";
    ASSERT_EQ(run.Run("advance 2\nstate\n", "--fresh --remote-config '" + broken.string() + "'"), 0) << run.Errors();
    EXPECT_NE(run.Errors().find("broken.json"), std::string::npos) << run.Errors();
    EXPECT_EQ(run.Lines().at(0)["unlockedMaps"], 1);
}
