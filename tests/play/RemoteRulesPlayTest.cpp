// Served values outside their keys' rules, through the real `extruder --headless` as a player
// meets them: no label shows "nan", an infinity or a negative amount, the balance never falls
// without a purchase, and the log names each refused key.
#include "RegressionReplay.h"

#include <gtest/gtest.h>

#include <cmath>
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
        "AutoClickerDuration": -30, "DoubleIncomeReactivationTime": 0, "SpeedUpgLevelCap": 12})";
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
