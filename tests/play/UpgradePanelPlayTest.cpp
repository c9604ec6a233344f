// Whole-game run through the real binary: the upgrade panel over three maps. It leaves when the
// next map is bought, comes back once the win panel is closed on the new map, is open after every
// switch and start on a map with something left to buy, and stays away from a map whose three
// upgrades are all at their maximum.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PlayUpgradePanel, OpensOnEveryMapWithLevelsLeftAndStaysClosedOnAFinishedOne) {
    PlayRun run;
    // 1B buys map 1 (750K) and then map 2 (750M); the first map's caps reach its fourth ring.
    const std::string script =
        "pref coinM float 1\npref coinEXP int 9\npref unlockKey0 int 20\nrestart\nadvance 3\nstate\n"
        "press NextMap\nadvance 4\nstate\n"
        "press WinPanel.Next\nadvance 1\nstate\n"
        "press NextMap\nadvance 4\npress WinPanel.Next\nadvance 1\nstate\n"
        "press Transition.Previous\nadvance 4\nstate\n"
        "press Transition.Previous\nadvance 4\nstate\n"
        "press Transition.Next\nadvance 4\nstate\n"
        "press Transition.Next\nadvance 4\nstate\n"
        "restart\nadvance 3\nstate\n"
        "pref mapKey int 1\nrestart\nadvance 3\nstate\n"
        "pref unlockKey1 int 1000\npref speedKey1 int 1000\npref incomeKey1 int 1000\nrestart\nadvance 3\nstate\n"
        "press Transition.Previous\nadvance 4\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    struct Expected {
        const char* when;
        int map;
        bool win;
        bool upgrades;
        bool complete = false; // the card in the panel's place
    };
    const std::vector<Expected> expected = {
        {"fresh start on map 0", 0, false, true},
        {"map 1 bought, win panel up", 1, true, false},
        {"win panel closed on map 1", 1, false, true},
        {"map 2 bought and its win panel closed", 2, false, true},
        {"back on map 1", 1, false, true},
        {"back on map 0", 0, false, true},
        {"forward to map 1", 1, false, true},
        {"forward to map 2", 2, false, true},
        {"a restart on map 2", 2, false, true},
        {"a restart on map 1", 1, false, true},
        {"every upgrade of map 1 at its maximum", 1, false, false, true},
        {"back on map 0, with levels left to buy", 0, false, true},
    };
    ASSERT_EQ(lines.size(), expected.size()) << run.Output();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].when);
        EXPECT_EQ(lines[i]["map"], expected[i].map);
        EXPECT_EQ(lines[i]["panels"]["WinPanel"], expected[i].win);
        EXPECT_EQ(lines[i]["panels"]["UpgradePanel"], expected[i].upgrades);
        EXPECT_EQ(lines[i]["panels"]["UpgradePanel.Complete"], expected[i].complete);
        EXPECT_EQ(lines[i]["labels"].contains("UpgradePanel.Complete.Title"), expected[i].complete);
    }
    EXPECT_EQ(lines[10]["labels"]["UpgradePanel.Complete.Text"], "Every upgrade on this map is at its maximum.");
    EXPECT_EQ(lines.back()["unlockedMaps"], 3);
}

// The last map with every upgrade at its top: no panel, no next map, and the card says why the
// band is empty, also after a restart.
TEST(PlayUpgradePanel, TheFinishedLastMapSaysTheBoardIsComplete) {
    PlayRun run;
    const std::string script =
        "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int 29\n"
        "pref incomeKey6 int 28\nrestart\nadvance 2\npress TapToPlay\nadvance 1\nstate\n"
        "pref coinM float 1\npref coinEXP int 90\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n"
        "press Upgrade.Income\nadvance 1\nstate\nrestart\nadvance 2\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u) << run.Output();
    EXPECT_EQ(lines[0]["panels"]["UpgradePanel"], true) << "one income level left";
    EXPECT_EQ(lines[0]["panels"]["UpgradePanel.Complete"], false);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i == 1 ? "the last level bought" : "after a restart");
        EXPECT_EQ(lines[i]["upgrades"]["Income"]["state"], "max");
        EXPECT_EQ(lines[i]["panels"]["UpgradePanel"], false);
        EXPECT_EQ(lines[i]["panels"]["UpgradePanel.Complete"], true);
        EXPECT_EQ(lines[i]["labels"]["UpgradePanel.Complete.Title"], "Board complete!");
        EXPECT_EQ(lines[i]["labels"]["UpgradePanel.Complete.Text"],
                  "This is the last map, and every upgrade on it is at its maximum.");
    }
}
