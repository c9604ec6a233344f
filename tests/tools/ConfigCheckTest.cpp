// The remote-configuration check: each planted fault found with the game's own words, the
// built-in values passing, and the exit codes of the real command.
#include "ToolRun.h"
#include "app/config/ConfigCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {
using app::ConfigCheck;
using app::FindingSeverity;

struct PlantedFault {
    const char* name;
    const char* json;
    FindingSeverity severity;
    const char* key;
    const char* says;
};

const PlantedFault kFaults[] = {
    {"UnknownKey", R"({"KnifeRotationPerSecnd": 0.1})", FindingSeverity::Error, "KnifeRotationPerSecnd",
     "did you mean \"KnifeRotationPerSecond\""},
    {"WrongTypeFloat", R"({"TapBoostSpeed": "fast"})", FindingSeverity::Error, "TapBoostSpeed", "is not a number"},
    {"WrongTypeBool", R"({"IsHapticOn": "maybe"})", FindingSeverity::Error, "IsHapticOn", "is not true or false"},
    {"WrongTypeArray", R"({"StartingIncomeArray_v1": {"a": 1}})", FindingSeverity::Error, "StartingIncomeArray_v1",
     "is not a text"},
    {"NotationRefused", R"({"SpeedBoostBaseMoneyArray_v1": "20,40K,80Q,160B,320T,640aa,1.28ac"})",
     FindingSeverity::Error, "SpeedBoostBaseMoneyArray_v1", "\"80Q\" is not a number in the game's notation"},
    {"ShortArray", R"({"IncomeUpgMaxMoneyArray_v1": "50K,100M"})", FindingSeverity::Warning,
     "IncomeUpgMaxMoneyArray_v1", "maps 2 to 6 use the built-in entries"},
    {"LongArray", R"({"StartingIncomeArray_v1": "4,8K,16M,32B,64T,128aa,256ab,512ac"})", FindingSeverity::Warning,
     "StartingIncomeArray_v1", "never read"},
    {"BaseAboveCeiling", R"({"CountIncreaseBaseMoneyArray_v1": "20,40K,80M,160B,320T,640aa,5ad"})",
     FindingSeverity::Warning, "CountIncreaseBaseMoneyArray_v1", "map 6: the first price 5ad is above the ceiling 3.2ad"},
    {"PricesFall", R"({"MoneyForNextLevelArray_v1": "750K,750M,2T,6aa,6ab,12ac,1ac"})", FindingSeverity::Warning,
     "MoneyForNextLevelArray_v1", "falls from map 5 to map 6"},
    {"GrowthBelowOne", R"({"SpeedBoostPowerCoef": 0.9})", FindingSeverity::Warning, "SpeedBoostPowerCoef",
     "growth factor below 1"},
    {"DurationNegative", R"({"AutoClickerDuration": -1})", FindingSeverity::Error, "AutoClickerDuration", "not negative"},
    {"FrequencyNegative", R"({"InterstitialFrequency": -5})", FindingSeverity::Error, "InterstitialFrequency",
     "above 0"},
    {"DebugModeOn", R"({"IsDebugMode": true})", FindingSeverity::Warning, "IsDebugMode", "debug console"},
    {"FarAboveDefault", R"({"KnifeRotationPerSecond": 1.0})", FindingSeverity::Warning, "KnifeRotationPerSecond",
     "1 is 13.3333 times the built-in 0.075"},
    {"FarBelowDefault", R"({"DailyMissionFlowerPastaRequirement": 5000})", FindingSeverity::Warning,
     "DailyMissionFlowerPastaRequirement", "0.166667 times the built-in 30000"},
    {"DurationAboveADay", R"({"DoubleIncomeDuration": 100000})", FindingSeverity::Warning, "DoubleIncomeDuration",
     "more than a day"},
    {"GrowthAboveThree", R"({"IncomeUpgPowerCoef": 3.5})", FindingSeverity::Warning, "IncomeUpgPowerCoef",
     "growth factor above 3"},
    {"NotJson", R"({"IsDebugMode": )", FindingSeverity::Error, "", "serves nothing"},
    {"NotAnObject", R"([1, 2])", FindingSeverity::Error, "", "one JSON object"},
};

void PrintTo(const PlantedFault& f, std::ostream* os) { *os << f.name; }

class ConfigCheckFaults : public testing::TestWithParam<PlantedFault> {};

TEST_P(ConfigCheckFaults, FindsThePlantedFaultAndNothingElse) {
    const PlantedFault& f = GetParam();
    const auto result = ConfigCheck::CheckText(f.json, "broken.json");
    ASSERT_EQ(result.findings.size(), 1u) << [&] {
        std::string all;
        for (const auto& x : result.findings) all += x.key + ": " + x.message + "\n";
        return all;
    }();
    EXPECT_EQ(result.findings[0].severity, f.severity);
    EXPECT_EQ(result.findings[0].key, f.key);
    EXPECT_NE(result.findings[0].message.find(f.says), std::string::npos) << result.findings[0].message;
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigCheckFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<PlantedFault>& i) { return std::string(i.param.name); });

TEST(ConfigCheck, AKeyTheGameDropsDoesNotHideTheFindingsOfTheKeysAfterIt) {
    // The game drops everything after an unreadable text; the check still judges the later keys.
    const auto result = ConfigCheck::CheckText(
        R"({"SpeedBoostBaseMoneyArray_v1": "1Q", "IncomeUpgPowerCoef": 0.5, "IsDebugMode": true})", "f.json");
    EXPECT_EQ(result.Errors(), 1);
    EXPECT_EQ(result.Warnings(), 2);
}

TEST(ConfigCheck, TheBuiltInValuesPassAndTheNearestKeyIgnoresCase) {
    EXPECT_TRUE(ConfigCheck::CheckDocument(nlohmann::json::parse(ConfigCheck::Defaults().dump())).findings.empty());
    EXPECT_EQ(ConfigCheck::NearestKey("isdebugmod"), "IsDebugMode");
}

TEST(ConfigCheckCommand, TheDefaultsItPrintsPassAndFindingsSetTheExitCode) {
    ToolRun run;
    ASSERT_EQ(run.Run("config defaults"), 0) << run.Err();
    const auto defaults = nlohmann::json::parse(run.Out());
    EXPECT_EQ(defaults["KnifeRotationPerSecond"], 0.075);
    EXPECT_EQ(defaults["MoneyForNextLevelArray_v1"], "750K,750M,2T,6aa,6ab,12ac,24ad");
    run.Write("defaults.json", run.Out());
    EXPECT_EQ(run.Run("config check defaults.json --hours 0"), 0) << run.Out() << run.Err();
    EXPECT_NE(run.Out().find("0 errors, 0 warnings"), std::string::npos) << run.Out();

    run.Write("warn.json", R"({"IsDebugMode": true})");
    EXPECT_EQ(run.Run("config check warn.json --hours 0"), 0);
    EXPECT_NE(run.Out().find("warn.json: warning: \"IsDebugMode\""), std::string::npos) << run.Out();

    run.Write("bad.json", R"({"AutoClickerDuration": -1, "Typo": 1})");
    EXPECT_EQ(run.Run("config check bad.json --hours 0 --json"), 1);
    const auto report = nlohmann::json::parse(run.Out());
    EXPECT_EQ(report["errors"], 2);
    EXPECT_EQ(report["findings"][0]["key"], "AutoClickerDuration");

    EXPECT_EQ(run.Run("config check missing.json"), 2);
    EXPECT_EQ(run.Run("config check"), 2);
    EXPECT_EQ(run.Run("config check --help"), 0);
    EXPECT_NE(run.Out().find("--against"), std::string::npos);
}

TEST(ConfigCheckCommand, ThePacingComparisonSetsTheFileBesideTheReference) {
    ToolRun run;
    run.Write("faster.json", R"({"KnifeRotationPerSecond": 0.15})");
    ASSERT_EQ(run.Run("config check faster.json --hours 0.03 --step 0.1 --json"), 0) << run.Err();
    const auto report = nlohmann::json::parse(run.Out());
    ASSERT_TRUE(report["pacing"].is_array()) << run.Out();
    std::set<std::string> bots;
    for (const auto& row : report["pacing"]) bots.insert(row["bot"].get<std::string>());
    EXPECT_EQ(bots, (std::set<std::string>{"idle", "cheapest", "payback", "ads"})) << run.Out();

    // In text, income is money in the game's notation, as the board shows it.
    ASSERT_EQ(run.Run("config check faster.json --hours 0.03 --step 0.1"), 0) << run.Err();
    const std::string text = run.Out();
    const auto income = text.find("income at 0.03h");
    ASSERT_NE(income, std::string::npos) << text;
    const std::string line = text.substr(income, text.find('\n', income) - income);
    EXPECT_EQ(line.find("e+"), std::string::npos) << line;
    EXPECT_NE(text.find("idle"), std::string::npos) << text;
}

} // namespace
