// Served values outside their keys' rules, through the real `extruder --headless` as a player
// meets them: no label shows "nan", an infinity or a negative amount, the balance never falls
// without a purchase, and the log names each refused key.
#include "RegressionReplay.h"
#include "board/PastaPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>

using regression::RunGame;

namespace {
double Balance(const nlohmann::json& state) {
    return state["balance"]["m"].get<double>() * std::pow(10.0, state["balance"]["e"].get<double>());
}

// Every label a player can read holds a finite amount that is not negative.
void ExpectSaneLabels(const nlohmann::json& state) {
    static const std::regex negative("-[0-9]");
    for (const auto& [name, text] : state["labels"].items()) {
        const std::string s = text.get<std::string>();
        EXPECT_EQ(s.find("nan"), std::string::npos) << name << " = " << s;
        EXPECT_EQ(s.find("inf"), std::string::npos) << name << " = " << s;
        EXPECT_FALSE(std::regex_search(s, negative)) << name << " = " << s;
    }
    EXPECT_TRUE(std::isfinite(state["balance"]["m"].get<double>()));
}

// Starts the game and plays 40 seconds, tapping, with a state every 5 seconds.
std::string PlayForty() {
    std::string script = "advance 1\npress TapToPlay\n";
    for (int i = 0; i < 8; ++i) script += "tap\nadvance 5\nstate\n";
    return script;
}

constexpr const char* kNegativeFirst = "-1,40K,80M,160B,320T,640aa,1.28ac";
} // namespace

TEST(RemoteRulesPlay, NonsenseServedForAKeyNeverReachesTheScreenOrTheBalance) {
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"KnifeRotationPerSecond", "nan"},
        {"TapBoostSpeed", "nan"},
        {"SpeedBoostAmountForEachUpgrade", "nan"},
        {"CountIncreasePowerCoef", "nan"},
        {"SpeedBoostPowerCoef", "nan"},
        {"IncomeUpgPowerCoef", "nan"},
        {"CountIncreaseBaseMoneyArray_v1", kNegativeFirst},
        {"CountIncreaseMaxMoneyArray_v1", kNegativeFirst},
        {"SpeedBoostBaseMoneyArray_v1", kNegativeFirst},
        {"SpeedBoostMaxMoneyArray_v1", kNegativeFirst},
        {"IncomeUpgBaseMoneyArray_v1", kNegativeFirst},
        {"IncomeUpgMaxMoneyArray_v1", kNegativeFirst},
        {"StartingIncomeArray_v1", "-13,8K,16M,32B,64T,128aa,256ab"},
        {"KnifeRotationPerSecond", "27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        TempDir dir;
        const auto run = RunGame(dir, std::string("remote ") + c.key + " " + c.value + "\nrestart\n" + PlayForty(),
                                 "--step 0.05", "", 60);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        const auto states = run.States();
        ASSERT_EQ(states.size(), 8u);
        double last = 0;
        for (const auto& state : states) {
            ExpectSaneLabels(state);
            EXPECT_GE(Balance(state), last) << "no purchase was made";
            last = Balance(state);
        }
        EXPECT_GT(last, 0) << "the cuts pay on the built-in values";
        EXPECT_EQ(states.back()["labels"]["Upgrade.Count.Price"], "20");
        EXPECT_NE(run.err.find(std::string("\"") + c.key + "\" = \"" + c.value + "\" is refused"), std::string::npos)
            << run.err.substr(0, 2000);
    }
}

TEST(RemoteRulesPlay, AnInfiniteGrowthFactorNeitherFillsNorEmptiesTheWallet) {
    // Once, -inf here made the first purchase leave an infinite balance, and the next start read
    // the stored balance as 0.00.
    TempDir dir;
    const auto run = RunGame(dir,
                             "remote CountIncreasePowerCoef -inf\npref coinM float 5\npref coinEXP int 3\nrestart\n"
                             "advance 1\npress TapToPlay\nadvance 1\nstate\npress Upgrade.Count\npress Upgrade.Count\n"
                             "advance 1\nstate\nrestart\nadvance 1\nstate\n",
                             "--strict", "", 60);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const auto states = run.States();
    ASSERT_EQ(states.size(), 3u);
    for (const auto& state : states) ExpectSaneLabels(state);
    EXPECT_NEAR(Balance(states[0]) - Balance(states[1]), 20 + 27, 1.0) << "two levels at the built-in 1.35";
    EXPECT_EQ(states[2]["balance"]["text"], states[1]["balance"]["text"]);
    EXPECT_EQ(states[2]["upgrades"]["Count"]["level"], 3);
}

TEST(RemoteRulesPlay, AFileOfNonsenseValuesLoadsTheSoundKeysAndRefusesEachOtherWithItsKey) {
    TempDir dir;
    const auto file = dir.Path() / "remote.json";
    std::ofstream(file) << R"({"KnifeRotationPerSecond": "nan", "TapBoostSpeed": "-inf", "IncomeUpgPowerCoef": -1,
        "StartingIncomeArray_v1": "-4,8K,16M,32B,64T,128aa,256ab", "RingToUnlockNextLevelButton": -2147483648,
        "AutoClickerDuration": -30, "DoubleIncomeReactivationTime": -1, "SpeedUpgLevelCap": 12})";
    const auto run = RunGame(dir, PlayForty(), "--step 0.05 --remote-config '" + file.string() + "'", "", 60);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const auto states = run.States();
    ASSERT_EQ(states.size(), 8u);
    for (const auto& state : states) ExpectSaneLabels(state);
    for (const char* key : {"KnifeRotationPerSecond", "TapBoostSpeed", "IncomeUpgPowerCoef", "StartingIncomeArray_v1",
                            "RingToUnlockNextLevelButton", "AutoClickerDuration", "DoubleIncomeReactivationTime"})
        EXPECT_NE(run.err.find(std::string("\"") + key + "\" = "), std::string::npos) << key << "\n" << run.err;
    EXPECT_EQ(run.err.find("SpeedUpgLevelCap"), std::string::npos) << "a sound key loads without a word";
}

namespace {
double Earned(const nlohmann::json& from, const nlohmann::json& to) { return Balance(to) - Balance(from); }

regression::Run RunServed(const TempDir& dir, const std::string& json, const std::string& script) {
    const auto file = dir.Path() / "remote.json";
    std::ofstream(file) << json;
    return RunGame(dir, script, "--remote-config '" + file.string() + "'", "", 120);
}

const char* const kLateBoardWithBoosts =
    "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int 29\n"
    "pref incomeKey6 int 29\npref FirstTimeDK int 1\npref FirstTimeAutoClick int 1\nrestart\nadvance 2\n"
    "press TapToPlay\nadvance 1\nads rewarded watch\npress Boost.DoubleKnife\npress Boost.AutoClick\n"
    "advance 12\nstate\nadvance 12\nstate\n";
} // namespace

TEST(RemoteRulesPlay, FastKnivesAreServedAndPayWhatTheBoardShows) {
    // One cap earning 4 a cut: the knife's turns a second are the income per second over 4.
    struct Case {
        const char* knife;
        const char* shown;
    };
    for (const Case& c : {Case{"1.0", "4.00/s"}, Case{"2.0", "8.00/s"}, Case{"2.5", "10/s"}}) {
        SCOPED_TRACE(c.knife);
        TempDir dir;
        const auto run = RunServed(dir, std::string(R"({"KnifeRotationPerSecond": )") + c.knife + "}",
                                   "advance 1\npress TapToPlay\nadvance 3\nstate\nadvance 20\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        EXPECT_EQ(run.err.find("is refused"), std::string::npos) << run.err.substr(0, 2000);
        const auto states = run.States();
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[1]["labels"]["IncomePerSecond"], c.shown);
        EXPECT_NEAR(Earned(states[0], states[1]) / 20, std::stod(c.knife) * 4, 0.5) << "paid as shown";
    }
}

TEST(RemoteRulesPlay, TheLateBoardAtTheFastestKnivesKeepsEveryCutWithinThePools) {
    // Top speed level, auto-tap and the second knife: the most pieces out the game can have.
    double perTurn[2] = {0, 0};
    const char* knives[] = {"2.0", "2.5"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(knives[i]);
        TempDir dir;
        const auto run = RunServed(dir, std::string(R"({"KnifeRotationPerSecond": )") + knives[i] + "}",
                                   kLateBoardWithBoosts);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        EXPECT_EQ(run.err.find("ceiling"), std::string::npos) << run.err.substr(0, 2000);
        const auto states = run.States();
        ASSERT_EQ(states.size(), 2u);
        for (const auto& state : states) {
            ExpectSaneLabels(state);
            EXPECT_LT(state["board"]["piecesOut"].get<int>(), PastaPool::kInstanceCeiling);
        }
        perTurn[i] = Earned(states[0], states[1]) / std::stod(knives[i]);
    }
    EXPECT_NEAR(perTurn[1] / perTurn[0], 1.0, 0.03) << "every cut pays, however fast the knives";
}

TEST(RemoteRulesPlay, TheSpeedGiftAddsToAFastServedKnifeAndATargetOfZeroCompletesOnAnyCount) {
    // The day-5 mission (spiral pasta, target 0) is complete with one cut; its gift applies at
    // the next map load.
    TempDir dir;
    const auto run = RunServed(dir,
                               R"({"KnifeRotationPerSecond": 2.0, "DailyMissionSpiralPastaRequirement": 0,
                                   "DailyMissionUnlockTime": 0})",
                               "pref claimIndexKey int 4\npref SpiralPastaCount int 1\npref unlockedMapCountKey int 2\n"
                               "restart\nadvance 1\npress TapToPlay\nadvance 3\npress Missions.Open\nstate\n"
                               "press Mission.5.Claim\nadvance 1\npress Missions.Close\npress Transition.Next\n"
                               "advance 3\npress Transition.Previous\nadvance 3\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const auto states = run.States();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["labels"]["Mission.5.Text"], "Cut 0 spiral pasta");
    EXPECT_EQ(states[0]["missions"]["claimable"], true);
    EXPECT_EQ(states[0]["labels"]["IncomePerSecond"], "8.00/s");
    EXPECT_EQ(states[1]["missions"]["next"], 5);
    EXPECT_EQ(states[1]["labels"]["IncomePerSecond"], "8.04/s") << "2.0 + 0.01 turns a second";
}

TEST(RemoteRulesPlay, ATargetOfZeroIsNotCompleteOnACountOfZero) {
    TempDir dir;
    const auto run = RunServed(dir, R"({"DailyMissionUpgradeRequirement": 0, "DailyMissionUnlockTime": 0})",
                               "pref coinM float 5\npref coinEXP int 3\nrestart\nadvance 1\npress TapToPlay\n"
                               "advance 1\npress Missions.Open\nstate\npress Missions.Close\npress Upgrade.Count\n"
                               "advance 1\npress Missions.Open\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const auto states = run.States();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["labels"]["Mission.1.Text"], "Buy 0 upgrade levels");
    EXPECT_EQ(states[0]["missions"]["claimable"], false);
    EXPECT_EQ(states[0]["labels"]["Mission.1.Progress"], "0/0");
    EXPECT_EQ(states[1]["missions"]["claimable"], true);
}

TEST(RemoteRulesPlay, APopUpPauseOfZeroOpensOneOfferAtATime) {
    // Once, boosts ending a moment apart each ended the pause and the second offer opened over
    // the first.
    std::string script = "pref FirstTimeAutoClick int 1\npref FirstTimeColored int 1\npref FirstTimeDK int 1\n"
                         "pref FirstTimeDI int 1\npref unlockKey0 int 20\nrestart\nadvance 1\npress TapToPlay\n"
                         "ads rewarded watch\n";
    for (int i = 0; i < 4; ++i)
        script += "press Boost.AutoClick\npress Boost.ColoredPasta\npress Boost.DoubleKnife\nadvance 20\nstate\n";
    for (const char* pause : {"0", "0.01"}) {
        SCOPED_TRACE(pause);
        TempDir dir;
        const auto run = RunServed(dir, std::string(R"({"PopupRewardedReactivationTime": )") + pause + "}", script);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        bool offered = false;
        for (const auto& state : run.States()) {
            const bool combo = state["panels"]["Popup.Combo"], extended = state["panels"]["Popup.Extended"];
            EXPECT_FALSE(combo && extended);
            offered |= combo || extended;
        }
        EXPECT_TRUE(offered);
    }
}
