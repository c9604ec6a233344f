// Hostile values in the store, written into prefs.sqlite as a tester editing the file would: for
// every key the game keeps, values below and beyond what play can write, non-numbers, the wrong
// type and broken Base64. The real game must start on each, play a minute, name the key it did
// not believe, and show only what a player could have reached.
#include "PlayRun.h"

#include "core/CalcUtils.h"
#include "core/RemoteData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct StoredEntry {
    const char* key;
    int kind;            // 0 int, 1 float, 2 string: the store's own kinds
    const char* literal; // an SQL literal: -5, 1e999 (infinity), 'NaN'
};

struct HostileCase {
    const char* name;
    std::vector<StoredEntry> entries;
    const char* logged;              // what the log must say ("" when the value is harmless)
    const char* keptKey = nullptr;   // a count that must stay at the int limit through play
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

constexpr int kInt = 0, kFloat = 1, kString = 2;

std::vector<HostileCase> Cases() {
    return {
        {"MapBeyondTheList", {{"mapKey", kInt, "1000000"}}, "mapKey"},
        {"MapBeyondTheUnlocked", {{"mapKey", kInt, "1000000"}, {"unlockedMapCountKey", kInt, "3"}}, "only 3 maps are unlocked"},
        {"MapNegative", {{"mapKey", kInt, "-3"}}, "mapKey"},
        {"MapAsText", {{"mapKey", kString, "'NaN'"}}, "\"mapKey\" holds a string"},
        {"MapAsFloat", {{"mapKey", kFloat, "2.5"}}, "\"mapKey\" holds a float"},
        {"UnlockedHuge", {{"unlockedMapCountKey", kInt, "2147483647"}}, "unlockedMapCountKey"},
        {"UnlockedNegative", {{"unlockedMapCountKey", kInt, "-2147483648"}}, "unlockedMapCountKey"},
        {"UnlockedAsText", {{"unlockedMapCountKey", kString, "'7'"}}, "\"unlockedMapCountKey\" holds a string"},
        {"BalanceNegative", {{"coinM", kFloat, "-5"}, {"coinEXP", kInt, "3"}}, "coinM"},
        {"BalanceInfinite", {{"coinM", kFloat, "1e999"}}, "coinM"},
        {"BalanceNaNText", {{"coinM", kString, "'NaN'"}}, "\"coinM\" holds a string"},
        {"BalanceExponentAsFloat", {{"coinEXP", kFloat, "3.5"}}, "\"coinEXP\" holds a float"},
        {"BalanceExponentNegative", {{"coinM", kFloat, "5"}, {"coinEXP", kInt, "-2147483648"}},
         "\"coinEXP\" holds -2147483648"},
        {"BalanceExponentAtTheIntLimit", {{"coinM", kFloat, "1.1265527"}, {"coinEXP", kInt, "2147483647"}},
         "\"coinEXP\" holds 2147483647"},
        {"BalanceExponentAMillion", {{"coinM", kFloat, "5"}, {"coinEXP", kInt, "1000000"}}, "\"coinEXP\" holds 1000000"},
        // The largest exponent the letters write, with a mantissa that carries it 38 places on.
        {"BalanceMantissaPastTheLetters", {{"coinM", kFloat, "3e38"}, {"coinEXP", kInt, "2042"}}, "\"coinEXP\" holds 2042"},
        {"OlderBalanceNegative", {{"coin", kInt, "-100"}}, "\"coin\""},
        {"OlderBalanceAsText", {{"coin", kString, "'lots'"}}, "\"coin\" holds a string"},
        {"SpentNegative", {{"SPENDM", kFloat, "-7"}, {"SPENDEXP", kInt, "2"}}, ""},
        {"SpentInfinite", {{"SPENDM", kFloat, "-1e999"}}, ""},
        {"IncomeBrokenBase64", {{"totalIncomeMantis", kString, "'!!not*base64'"}}, "totalIncomeMantis"},
        {"IncomeExponentBrokenBase64", {{"totalIncomeExponent", kString, "'AAA'"}}, "totalIncomeExponent"},
        {"IncomeWrongArrayKind", {{"totalIncomeMantis", kString, "'Af////8='"}}, "totalIncomeMantis"},
        {"IncomeNegativeEntry", {{"totalIncomeMantis", kString, "'AAAAgL8='"}}, "totalIncomeMantis"},
        {"IncomeAsInt", {{"totalIncomeMantis", kInt, "5"}}, "\"totalIncomeMantis\" holds an int"},
        // Arrays of one 5 and of one exponent: 2147483647, 1000000, -2147483648.
        {"IncomeExponentAtTheIntLimit", {{"totalIncomeMantis", kString, "'AAAAoEA='"}, {"totalIncomeExponent", kString, "'Af///38='"}},
         "\"totalIncomeExponent\" entry 0 holds 2147483647"},
        {"IncomeExponentAMillion", {{"totalIncomeMantis", kString, "'AAAAoEA='"}, {"totalIncomeExponent", kString, "'AUBCDwA='"}},
         "\"totalIncomeExponent\" entry 0 holds 1000000"},
        {"IncomeExponentNegative", {{"totalIncomeMantis", kString, "'AAAAoEA='"}, {"totalIncomeExponent", kString, "'AQAAAIA='"}},
         "\"totalIncomeExponent\" entry 0 holds -2147483648"},
        {"KnifeSetHuge", {{"knifeKey", kInt, "99"}}, "knife set 99"},
        {"KnifeSetNegative", {{"knifeKey", kInt, "-1"}}, "knife set -1"},
        {"KnifeSetAsText", {{"knifeKey", kString, "'1'"}}, "\"knifeKey\" holds a string"},
        {"TrailHuge", {{"trailKey", kInt, "2147483647"}}, "trail 2147483647"},
        {"TrailNegative", {{"trailKey", kInt, "-1"}}, "trail -1"},
        {"BoostTimeHuge", {{"DI0", kFloat, "3.4e38"}}, "\"DI0\""},
        {"BoostTimeLong", {{"AutoClick0", kFloat, "123456789"}}, "\"AutoClick0\""},
        {"BoostTimeNegative", {{"DK0", kFloat, "-1"}}, "\"DK0\""},
        {"BoostTimeInfinite", {{"Colored0", kFloat, "1e999"}}, "\"Colored0\""},
        {"BoostTimeAsText", {{"DI0", kString, "'NaN'"}}, "\"DI0\" holds a string"},
        {"FirstTimeNegative", {{"FirstTimeAutoClick", kInt, "-7"}}, ""},
        {"FirstTimeAsText", {{"FirstTimeDK", kString, "'yes'"}}, ""},
        {"LastSeenNoDate", {{"lastSeen_lowBits", kInt, "-1"}, {"lastSeen_highBits", kInt, "-1"}}, "lastSeen"},
        {"LastSeenAsText", {{"lastSeen_lowBits", kString, "'yesterday'"}}, "\"lastSeen_lowBits\" holds a string"},
        {"FakeTodayNoDate", {{"fakeToday_lowBits", kInt, "2147483647"}, {"fakeToday_highBits", kInt, "2147483647"}}, ""},
        {"UpgradeCountAtTheLimit", {{"UpgradeCount", kInt, "2147483647"}}, "", "UpgradeCount"},
        {"UpgradeCountNegative", {{"UpgradeCount", kInt, "-4"}}, "\"UpgradeCount\" holds the day's count -4"},
        // The boost introduced already, so that the script's press watches one.
        {"BoostCountAtTheLimit", {{"BoostCount", kInt, "2147483647"}, {"FirstTimeAutoClick", kInt, "1"}}, "", "BoostCount"},
        {"BoostCountNegative", {{"BoostCount", kInt, "-2147483648"}}, "\"BoostCount\" holds the day's count"},
        {"CutCountAtTheLimit", {{"MoneyPastaCount", kInt, "2147483647"}}, "", "MoneyPastaCount"},
        {"CutCountNegative", {{"MoneyPastaCount", kInt, "-1"}}, "\"MoneyPastaCount\" holds the day's count -1"},
        {"CutCountAsFloat", {{"MoneyPastaCount", kFloat, "1e30"}}, "\"MoneyPastaCount\" holds a float"},
        {"SpeedLevelNegative", {{"speedKey0", kInt, "-5"}}, "\"speedKey0\" holds level -5"},
        {"CountLevelHuge", {{"unlockKey0", kInt, "2147483647"}}, "\"unlockKey0\" holds level 2147483647"},
        {"IncomeLevelAsText", {{"incomeKey0", kString, "'30'"}}, "\"incomeKey0\" holds a string"},
        {"ClaimIndexHuge", {{"claimIndexKey", kInt, "1000000"}}, "\"claimIndexKey\" holds 1000000"},
        {"ClaimIndexNegative", {{"claimIndexKey", kInt, "-1"}}, "\"claimIndexKey\" holds -1"},
        {"ClaimIndexAsText", {{"claimIndexKey", kString, "'3'"}}, "\"claimIndexKey\" holds a string"},
        {"ClaimedDateNoDate", {{"lastClaimedDate_lowBits", kInt, "-1"}, {"lastClaimedDate_highBits", kInt, "-1"}}, "lastClaimedDate"},
        {"LastSeenAtYearOne", {{"lastSeen_lowBits", kInt, "0"}, {"lastSeen_highBits", kInt, "0"}}, ""},
        {"LastSeenMaxNoTime", {{"lastSeenMax", kString, "'tomorrow'"}}, "\"lastSeenMax\""},
        {"LastSeenMaxAsInt", {{"lastSeenMax", kInt, "5"}}, "\"lastSeenMax\" holds an int"},
        {"RateUsOdd", {{"rateUsKey", kInt, "-1"}}, ""},
        {"RateUsAsText", {{"rateUsKey", kString, "'1'"}}, "\"rateUsKey\" holds a string"},
        {"HapticOdd", {{"hapticKey", kInt, "7"}}, ""},
        {"HapticAsText", {{"hapticKey", kString, "'on'"}}, "\"hapticKey\" holds a string"},
        {"VersionAsInt", {{"appVersionKey", kInt, "5"}}, ""},
    };
}

// Writes the entries into the store file as they stand, past every check of the game.
void EditStore(const std::filesystem::path& file, const std::vector<StoredEntry>& entries) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const StoredEntry& e : entries) {
        const std::string sql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('" + std::string(e.key) +
                                "', " + std::to_string(e.kind) + ", " + e.literal + ")";
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

float LongestBoost() {
    const float longest = std::max({RemoteData::AutoClickerDuration, RemoteData::DoubleIncomeDuration,
                                    RemoteData::ColoredPastaDuration, RemoteData::DoubleKnifeDuration});
    return longest + RemoteData::ExtendedRewardAdditionTime;
}

// What any player's game could show: the checks that hold for every case.
void ExpectReachable(const nlohmann::json& state) {
    const int unlocked = state["unlockedMaps"].get<int>();
    EXPECT_GE(unlocked, 1);
    EXPECT_LE(unlocked, 7);
    EXPECT_GE(state["map"].get<int>(), 0);
    EXPECT_LT(state["map"].get<int>(), unlocked);
    EXPECT_TRUE(state["started"].get<bool>());
    const double m = state["balance"]["m"].get<double>();
    EXPECT_TRUE(std::isfinite(m) && m >= 0.0) << state["balance"];
    // Within the notation's letters: no play reaches the scientific form.
    EXPECT_LE(std::abs(state["balance"]["e"].get<long long>()), CalcUtils::kLargestExponent) << state["balance"];
    EXPECT_EQ(state["balance"]["text"].get<std::string>().find('E'), std::string::npos) << state["balance"];
    for (auto& [name, upgrade] : state["upgrades"].items()) EXPECT_GE(upgrade["level"].get<int>(), 0) << name;
    for (auto& [name, boost] : state["boosts"].items()) {
        const double left = boost["timeLeft"].get<double>();
        EXPECT_GE(left, 0.0) << name;
        EXPECT_LE(left, LongestBoost()) << name;
    }
    const auto& board = state["board"];
    EXPECT_GE(board["knifeSet"].get<int>(), 0);
    EXPECT_GE(board["trail"].get<int>(), 0);
    EXPECT_LT(board["trail"].get<int>(), 100);
    EXPECT_GE(board["caps"].get<int>(), 1);
    if (state.contains("missions") && state["missions"].contains("next")) {
        const auto& missions = state["missions"];
        EXPECT_GE(missions["next"].get<int>(), 0);
        EXPECT_LE(missions["next"].get<int>(), 100);
        EXPECT_GE(missions["progress"].get<double>(), 0.0);
    }
}

class HostileStore : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileStore, TheGameStartsPlaysAMinuteAndShowsOnlyWhatAPlayerCouldReach) {
    const HostileCase& c = GetParam();
    PlayRun run;
    ASSERT_EQ(run.Run("advance 1\nquit\n"), 0) << run.Errors();
    EditStore(run.DataFolder() / "prefs.sqlite", c.entries);

    // A minute of play with a purchase and a boost: the counts at the limit are pushed on.
    const std::string script = "ads rewarded watch\nadvance 1\npress TapToPlay\nadvance 30\n"
                               "press Upgrade.Speed\npress Boost.AutoClick\nadvance 30\nstate\nprefs\n";
    ASSERT_EQ(run.Run(script, "--step 0.05 --seed 5"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.Output() << run.Errors();
    ExpectReachable(lines[0]);
    if (*c.logged) {
        EXPECT_NE(run.Errors().find(c.logged), std::string::npos) << run.Errors();
    }
    if (c.keptKey) {
        EXPECT_EQ(lines[1].value(c.keptKey, 0), std::numeric_limits<int>::max()) << lines[1];
    }
    EXPECT_EQ(run.Errors().find("runtime error"), std::string::npos) << run.Errors();
}

INSTANTIATE_TEST_SUITE_P(EveryStoredKey, HostileStore, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The map the game shows is one the player bought, whatever the store says.
TEST(HostileStoreMaps, AMapBeyondTheUnlockedOnesShowsTheLastUnlocked) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 1\nquit\n"), 0) << run.Errors();
    EditStore(run.DataFolder() / "prefs.sqlite", {{"mapKey", kInt, "1000000"}, {"unlockedMapCountKey", kInt, "3"}});
    ASSERT_EQ(run.Run("advance 1\nstate\n", "--step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["map"], 2);
    EXPECT_EQ(lines[0]["unlockedMaps"], 3);
}

// A boost whose stored time is beyond its length resumes with at most its whole length.
TEST(HostileStoreBoosts, AStoredTimeBeyondTheBoostResumesWithItsWholeLength) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 1\nquit\n"), 0) << run.Errors();
    EditStore(run.DataFolder() / "prefs.sqlite", {{"DI0", kFloat, "3.4e38"}});
    ASSERT_EQ(run.Run("advance 3\nstate\n", "--step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& boost = lines[0]["boosts"]["Boost.DoubleIncome"];
    EXPECT_EQ(boost["state"], "running") << boost;
    EXPECT_LE(boost["timeLeft"].get<double>(),
              RemoteData::DoubleIncomeDuration + RemoteData::ExtendedRewardAdditionTime);
    EXPECT_GT(boost["timeLeft"].get<double>(), RemoteData::DoubleIncomeDuration - 2.0);
}

} // namespace
