// Whole-game runs through the real binary: a first start from the start screen, cuts paying
// into the balance in the game's notation, an upgrade bought with its button, and a restart
// keeping the balance and the levels.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PlayFirstGame, TapToPlayCutsPayAndAnUpgradeIsBoughtAndKept) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 2\nstate\npress TapToPlay\nadvance 120\nstate\n"
                      "press Upgrade.Count\nstate\nrestart\nadvance 2\nstate\n",
                      "--fresh --strict --seed 7"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const auto& start = lines[0];
    EXPECT_EQ(start["started"], false);
    EXPECT_EQ(start["balance"]["text"], "0.00");
    EXPECT_EQ(start["buttons"]["TapToPlay"]["active"], true);

    const auto& played = lines[1];
    EXPECT_EQ(played["started"], true);
    EXPECT_GT(played["balance"]["m"].get<double>() * std::pow(10.0, played["balance"]["e"].get<double>()), 20.0);
    EXPECT_EQ(played["labels"]["Balance"], played["balance"]["text"]);
    EXPECT_EQ(played["board"]["caps"], 1);
    EXPECT_EQ(played["upgrades"]["Count"],
              (nlohmann::json{{"level", 1},
                              {"price", "20"},
                              {"cost", {{"text", "20"}, {"m", 2.0}, {"e", 1}}},
                              {"state", "affordable"}}));
    // The income meter as a number too; no next map is for sale on the first board yet.
    EXPECT_EQ(played["money"]["incomePerSecond"]["text"].get<std::string>() + "/s", played["labels"]["IncomePerSecond"]);
    EXPECT_TRUE(played["money"]["nextMap"].is_null());

    const auto& bought = lines[2];
    EXPECT_EQ(bought["board"]["caps"], 2);
    EXPECT_EQ(bought["labels"]["Upgrade.Count.Level"], "Level 2");
    EXPECT_EQ(bought["upgrades"]["Count"]["level"], 2);
    EXPECT_NE(bought["balance"]["text"], played["balance"]["text"]);

    const auto& restarted = lines[3];
    EXPECT_EQ(restarted["started"], false);
    EXPECT_EQ(restarted["board"]["caps"], 2);
    EXPECT_EQ(restarted["balance"]["text"], bought["balance"]["text"]);
}
