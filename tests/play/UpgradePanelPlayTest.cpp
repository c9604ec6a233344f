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
        {"every upgrade of map 1 at its maximum", 1, false, false},
        {"back on map 0, with levels left to buy", 0, false, true},
    };
    ASSERT_EQ(lines.size(), expected.size()) << run.Output();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].when);
        EXPECT_EQ(lines[i]["map"], expected[i].map);
        EXPECT_EQ(lines[i]["panels"]["WinPanel"], expected[i].win);
        EXPECT_EQ(lines[i]["panels"]["UpgradePanel"], expected[i].upgrades);
    }
    EXPECT_EQ(lines.back()["unlockedMaps"], 3);
}
