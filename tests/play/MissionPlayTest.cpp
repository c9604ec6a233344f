// Whole games through the real binary: the mission board opens by itself a minute in, and a
// player completes day 1, claims it, comes back the next day (the runner's clock) and claims day 2.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
double Balance(const nlohmann::json& state) {
    return state["balance"]["m"].get<double>() * std::pow(10.0, state["balance"]["e"].get<double>());
}
} // namespace

TEST(PlayMissions, TheBoardOpensByItselfAMinuteIntoTheFirstStart) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 59\nstate\nadvance 2\nstate\npress Missions.Close\nstate\n", "--fresh --strict --step 0.1"), 0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["panels"]["Missions"], false);
    EXPECT_EQ(lines[0]["missions"], nlohmann::json({{"next", 0}, {"due", true}, {"claimable", false}, {"progress", 0.0}}));
    EXPECT_EQ(lines[1]["panels"]["Missions"], true);
    EXPECT_EQ(lines[1]["labels"]["Mission.1.Text"], "Buy 75 upgrade levels");
    EXPECT_EQ(lines[1]["labels"]["Mission.1.Progress"], "0/75");
    EXPECT_EQ(lines[1]["buttons"]["Missions.Close"]["active"], true);
    EXPECT_EQ(lines[2]["panels"]["Missions"], false);
}

TEST(PlayMissions, DayOneIsClaimedThenDayTwoOnTheNextDay) {
    PlayRun run;
    const char* script =
        "clock 2026-06-01T10:00:00\n"
        "remote DailyMissionUpgradeRequirement 3\n"
        "remote DailyMissionPowerupRequirement 1\n"
        "pref coinM float 5\npref coinEXP int 6\npref unlockKey0 int 5\npref FirstTimeAutoClick int 1\n"
        "restart\nadvance 2\npress TapToPlay\nadvance 1\n"
        "press Upgrade.Speed\nadvance 0.3\npress Upgrade.Speed\nadvance 0.3\n"
        "state\n"                                      // 0: two of three
        "press Upgrade.Income\nadvance 0.3\n"
        "press Missions.Open\nstate\n"                 // 1: claimable
        "press Mission.1.Claim\nstate\n"               // 2: claimed, 2K paid
        "clock 2026-06-01T23:50:00\nads rewarded watch\npress Boost.AutoClick\nadvance 3\n"
        "state\n"                                      // 3: the boost counts, but day 2 waits for tomorrow
        "clock +1d\nadvance 0.5\n"
        "state\n"                                      // 4: day 2 due and complete from the stored count
        "press Mission.2.Claim\nadvance 0.5\n"
        "state\nprefs\n";                              // 5, 6
    ASSERT_EQ(run.Run(script, "--fresh --strict --seed 5"), 0) << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 7u) << run.Output();

    EXPECT_EQ(lines[0]["missions"]["progress"], 2.0f / 3.0f);
    EXPECT_TRUE(lines[0]["labels"]["Mission.1.Progress"].is_null()) << "the board is closed: its labels are off screen";
    EXPECT_EQ(lines[0]["buttons"]["Mission.1.Claim"]["active"], false);

    EXPECT_EQ(lines[1]["missions"]["claimable"], true);
    EXPECT_EQ(lines[1]["panels"]["Missions"], true);
    EXPECT_EQ(lines[1]["buttons"]["Mission.1.Claim"]["active"], true);
    EXPECT_EQ(lines[1]["labels"]["Mission.1.Progress"], "3/3");
    EXPECT_FALSE(lines[1]["labels"].contains("Missions.Received.Text")) << "nothing claimed yet";

    EXPECT_EQ(lines[2]["missions"], nlohmann::json({{"next", 1}, {"due", false}, {"claimable", false}, {"progress", 0.0}}));
    EXPECT_NEAR(Balance(lines[2]) - Balance(lines[1]), 2000.0, 1.0);
    EXPECT_EQ(lines[2]["labels"]["Missions.Received.Text"], "+2K") << "the claim says what it paid";

    EXPECT_EQ(lines[3]["boosts"]["Boost.AutoClick"]["state"], "running");
    EXPECT_EQ(lines[3]["missions"]["due"], false);
    EXPECT_EQ(lines[3]["labels"]["Mission.2.Progress"], "0/1");
    EXPECT_EQ(lines[3]["labels"]["Mission.1.Progress"], "3/3") << "a claimed row reads full";
    EXPECT_FALSE(lines[3]["labels"].contains("Missions.Received.Text")) << "the notice has faded";

    EXPECT_EQ(lines[4]["missions"], nlohmann::json({{"next", 1}, {"due", true}, {"claimable", true}, {"progress", 1.0}}));
    EXPECT_EQ(lines[4]["buttons"]["Mission.2.Claim"]["active"], true);
    EXPECT_EQ(lines[4]["board"]["knifeSet"], 0);

    EXPECT_EQ(lines[5]["missions"]["next"], 2);
    EXPECT_EQ(lines[5]["missions"]["due"], false);
    EXPECT_EQ(lines[5]["board"]["knifeSet"], 1); // Copper, day 2's reward
    EXPECT_EQ(lines[5]["labels"]["Missions.Received.Text"], "New knives: Copper");
    EXPECT_EQ(lines[6]["claimIndexKey"], 2);
    EXPECT_EQ(lines[6]["knifeKey"], 1);

    // One "Daily Mission" event per claim, with the number of missions claimed so far.
    std::ifstream events(run.DataFolder() / "events.jsonl");
    std::vector<int> levels;
    for (std::string line; std::getline(events, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["name"] == "Daily Mission") levels.push_back(event["level"]);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
}

TEST(PlayMissions, ABrokenMissionFileIsNamedAndTheGameRunsWithoutTheBoard) {
    TempDir content;
    for (const char* file : {"boards.json", "maps.json"})
        std::filesystem::copy_file(std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content" / file, content.Path() / file);
    nlohmann::json chain;
    std::ifstream(std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content" / "missions.json") >> chain;
    chain["missions"][3]["reward"]["trail"] = "Rainbow";
    std::ofstream(content.Path() / "missions.json") << chain.dump();

    PlayRun run;
    ::setenv("EXTRUDER_CONTENT_DIR", content.Path().c_str(), 1);
    const int code = run.Run("advance 1\npress TapToPlay\nadvance 1\nstate\n", "--fresh --strict");
    ::unsetenv("EXTRUDER_CONTENT_DIR");
    ASSERT_EQ(code, 0) << run.Errors();
    EXPECT_NE(run.Errors().find("missions.json: missions[3].reward.trail: \"Rainbow\" is no trail of the boards"),
              std::string::npos)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["missions"], nlohmann::json::object());
    EXPECT_FALSE(lines[0]["buttons"].contains("Missions.Open"));
    EXPECT_EQ(lines[0]["started"], true);
}
