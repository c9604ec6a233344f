// Whole games through the real binary: the four boosts introduced one by one from a fresh store,
// then the pop-up offers, which repeat with the seed.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line + "\n";
    return out;
}
const char* kBoosts[] = {"AutoClick", "ColoredPasta", "DoubleKnife", "DoubleIncome"};

// The names of the panels open in a state line.
std::vector<std::string> OpenOffers(const nlohmann::json& state) {
    std::vector<std::string> open;
    for (const char* b : kBoosts)
        if (state["panels"]["FirstTime." + std::string(b)] == true) open.push_back(std::string("FirstTime.") + b);
    for (const char* p : {"Popup.Combo", "Popup.Extended"})
        if (state["panels"][p] == true) open.push_back(p);
    return open;
}
} // namespace

TEST(PlayOffers, FromAFreshStoreEveryBoostIsIntroducedOnceAndThenTheComboIsTaken) {
    PlayRun run;
    const std::string buy = "press Upgrade.Count";
    const std::string script =
        // A fresh store with money to spend, nothing introduced yet.
        // The missions board stays away, so the offers are seen alone; a panel opens half a second
        // after the press that calls it.
        "remote DailyMissionUnlockTime 600000\n"
        "advance 2\npref coinM float 1\npref coinEXP int 30\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n" +
        Repeat(buy, 5) + "advance 1\nstate\n" +                            // 0: six caps
        "press FirstTime.AutoClick.Close\n" + buy + "\nadvance 1\nstate\n" + // 1: declined; seven
        Repeat(buy, 3) + "ads rewarded skip\nadvance 1\nstate\npress FirstTime.ColoredPasta.Get\nadvance 1\nstate\n" + // 2, 3
        "ads rewarded watch\n" + Repeat(buy, 4) + "advance 1\npress FirstTime.DoubleKnife.Get\nadvance 1\nstate\n" + // 4
        Repeat(buy, 3) + "advance 1\nstate\npress FirstTime.DoubleIncome.Close\nadvance 1\nstate\n" + // 5, 6
        "advance 80\nstate\n" +                                             // 7: knife ended 50 s ago
        "advance 15\nstate\npress Popup.Combo.Get\nadvance 1\nstate\n" +     // 8, 9
        "restart\nadvance 2\nstate\nprefs\n";                                // 10, 11
    ASSERT_EQ(run.Run(script, "--fresh --strict --seed 4"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 12u) << run.Output();

    EXPECT_EQ(lines[0]["board"]["caps"], 6);
    EXPECT_EQ(OpenOffers(lines[0]), std::vector<std::string>{"FirstTime.AutoClick"});
    EXPECT_EQ(lines[0]["boosts"]["Boost.AutoClick"]["state"], "locked");
    EXPECT_EQ(lines[0]["labels"]["FirstTime.AutoClick.Name"], "Auto Tap");

    EXPECT_TRUE(OpenOffers(lines[1]).empty()) << "seven caps open nothing";
    EXPECT_EQ(lines[1]["boosts"]["Boost.AutoClick"]["state"], "ready") << "declined, still unlocked";
    EXPECT_FALSE(lines[1]["labels"].contains("FirstTime.AutoClick.Name")) << "a closed panel's labels are not on screen";
    EXPECT_FALSE(lines[1]["labels"].contains("Popup.Combo.Header"));

    EXPECT_EQ(OpenOffers(lines[2]), std::vector<std::string>{"FirstTime.ColoredPasta"});
    EXPECT_EQ(lines[3]["boosts"]["Boost.ColoredPasta"]["state"], "ready") << "a skipped ad still unlocks";
    EXPECT_EQ(lines[4]["boosts"]["Boost.DoubleKnife"]["state"], "running");
    EXPECT_EQ(OpenOffers(lines[5]), std::vector<std::string>{"FirstTime.DoubleIncome"});
    EXPECT_EQ(lines[6]["board"]["caps"], 17);
    EXPECT_TRUE(OpenOffers(lines[6]).empty());
    EXPECT_TRUE(OpenOffers(lines[7]).empty()) << "the pause began when the knife ended, not at the last panel";
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(lines[i]["offers"]["combo"], nullptr) << i;

    const auto& popup = lines[8];
    ASSERT_EQ(OpenOffers(popup), std::vector<std::string>{"Popup.Combo"}) << popup.dump();
    const auto offered = popup["offers"]["combo"];
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_NE(offered[0], offered[1]);
    EXPECT_EQ(popup["offers"]["extended"], nullptr);
    for (const auto& b : offered) {
        const std::string boost = "Boost." + b.get<std::string>();
        EXPECT_EQ(lines[9]["boosts"][boost]["state"], "running") << boost;
        EXPECT_GT(lines[9]["boosts"][boost]["timeLeft"].get<double>(), 28.0) << boost;
    }
    EXPECT_EQ(lines[9]["offers"]["combo"], nullptr);

    // Every boost introduced: after a restart no panel opens and every boost is there.
    EXPECT_TRUE(OpenOffers(lines[10]).empty());
    for (const char* b : kBoosts) EXPECT_NE(lines[10]["boosts"]["Boost." + std::string(b)]["state"], "locked") << b;
    for (const char* key : {"FirstTimeAutoClick", "FirstTimeColored", "FirstTimeDK", "FirstTimeDI"})
        EXPECT_EQ(lines[11][key], 1) << key;
}

TEST(PlayOffers, OneSeedOffersTheSameBoostsInTheSameOrder) {
    const std::string script = "remote DailyMissionUnlockTime 600000\n"
                               "advance 1\npref FirstTimeAutoClick int 1\npref FirstTimeColored int 1\n"
                               "pref FirstTimeDK int 1\npref FirstTimeDI int 1\nrestart\nadvance 1\npress TapToPlay\n" +
                               Repeat("advance 61\nstate\npress Popup.Combo.Close\nadvance 61\nstate\n"
                                      "press Popup.Extended.Close",
                                      3);
    auto offers = [&](const std::string& seed) {
        PlayRun run;
        EXPECT_EQ(run.Run(script, "--fresh --strict --step 0.05 --seed " + seed), 0) << run.Errors();
        std::vector<std::string> seen;
        for (const auto& line : run.Lines()) seen.push_back(line["offers"].dump());
        return seen;
    };
    const auto first = offers("21");
    ASSERT_EQ(first.size(), 6u);
    for (const auto& o : first) EXPECT_NE(o, R"({"combo":null,"extended":null})");
    EXPECT_EQ(offers("21"), first);
    bool anotherSeedDiffers = false;
    for (const char* seed : {"22", "23", "24"}) anotherSeedDiffers = anotherSeedDiffers || offers(seed) != first;
    EXPECT_TRUE(anotherSeedDiffers) << "the draw follows the seed";
}
