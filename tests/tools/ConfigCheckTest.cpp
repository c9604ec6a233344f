// The remote-configuration check: each planted fault found with the game's own words, the
// built-in values passing, and the exit codes of the real command.
#include "ToolRun.h"
#include "app/config/ConfigCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <tuple>
#include <vector>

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

// The tables below print and name their cases by their name.
void PrintTo(const PlantedFault& f, std::ostream* os) { *os << f.name; }
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& i) {
    return i.param.name;
}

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

INSTANTIATE_TEST_SUITE_P(Table, ConfigCheckFaults, testing::ValuesIn(kFaults), CaseName<PlantedFault>);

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
    EXPECT_NE(run.Out().find("warn.json:1:2: warning: \"IsDebugMode\""), std::string::npos) << run.Out();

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

// A broken file as a tuner writes it, and what the real command says about it: the first line
// of its report (file:line:column, the severity, the key, the message), the count and the exit
// code. Syntax errors come once, at the character where the text goes wrong.
struct BrokenFile {
    const char* name;
    const char* text;
    int exitCode;
    const char* says;
    const char* counts;
};

const BrokenFile kBrokenFiles[] = {
    {"TrailingCommaAtTheComma", "{\n  \"RateUsTime\": 100,\n}\n", 1,
     "f.json:2:20: error: not valid JSON: a comma after the last member; JSON allows none before '}'; the game "
     "serves nothing from it",
     "1 error, 0 warnings"},
    {"TrailingCommaInAnArray", "{\"MoneyForNextLevel\": [1, 2,\n  ]}", 1,
     "f.json:1:28: error: not valid JSON: a comma after the last entry; JSON allows none before ']'",
     "1 error, 0 warnings"},
    {"MissingCommaAtTheNextKey", "{\n  \"RateUsTime\": 100\n  \"IsHapticOn\": true\n}", 1,
     "f.json:3:3: error: not valid JSON: a comma is missing before this key", "1 error, 0 warnings"},
    {"UnquotedMoneyAtItsFirstDigit", "{\"DailyMissionSpendMoneyRequirement\": 2aa}", 1,
     "f.json:1:39: error: not valid JSON: \"2aa\" is not a value (a text needs double quotes", "1 error, 0 warnings"},
    {"NumberBeyondADouble", "{\"TapBoostSpeed\": 1e999}", 1,
     "f.json:1:19: error: not a readable JSON document: number overflow parsing '1e999'", "1 error, 0 warnings"},
    {"TextEndsEarly", "{\"RateUsTime\": 100\n\n", 1,
     "f.json:1:19: error: not valid JSON: syntax error while parsing object - unexpected end of input",
     "1 error, 0 warnings"},
    {"NotAnObjectWhereItStarts", "\n  [1]", 1, "f.json:2:3: error: the file must be one JSON object of keys",
     "1 error, 0 warnings"},
    {"IntKeyBeyondWhatItHolds", "{\n  \"RateUsTime\": 1e300\n}", 1,
     "f.json:2:3: error: \"RateUsTime\": \"RateUsTime\" = 1e+300 is beyond what the key holds (a whole number "
     "from -2147483648 to 2147483647); using the built-in value",
     "1 error, 0 warnings"},
    {"IntKeyJustBeyond", "{\"RateUsTime\": 2147483648}", 1, "= 2147483648 is beyond what the key holds",
     "1 error, 0 warnings"},
    {"FloatKeyBeyondWhatItHolds", "{\"TapBoostSpeed\": 1e39}", 1,
     "f.json:1:2: error: \"TapBoostSpeed\": \"TapBoostSpeed\" = 1e+39 is beyond what the key holds", "1 error, 0 warnings"},
    {"IntKeyNotWhole", "{\"SpeedUpgLevelCap\": 3.5}", 1, "\"SpeedUpgLevelCap\" = 3.5 is not an integer",
     "1 error, 0 warnings"},
    // The game reads the last of a repeated key, so that one is judged and refused here.
    {"RepeatedKeyTheLastIsRead",
     "{\n  \"KnifeRotationPerSecond\": 0.1,\n  \"RateUsTime\": 100,\n  \"KnifeRotationPerSecond\": 5\n}", 1,
     "f.json:2:3: warning: \"KnifeRotationPerSecond\": given twice, at line 2 and line 4; the game reads only the "
     "last one, at line 4\nf.json:4:3: error: \"KnifeRotationPerSecond\": \"KnifeRotationPerSecond\" = \"5\" is refused",
     "1 error, 1 warning"},
    {"RepeatedKeyOnOneLine", "{\"RateUsTime\": 100, \"RateUsTime\": 90, \"RateUsTime\": 80}", 0,
     "f.json:1:2: warning: \"RateUsTime\": given 3 times, at line 1, column 2, line 1, column 21 and line 1, column "
     "39; the game reads only the last one, at line 1, column 39",
     "0 errors, 1 warning"},
    {"UpperCaseGroupNamesTheKeysItTakesDown",
     "{\n  \"IsDebugMode\": false,\n  \"IncomeUpgBaseMoneyArray_v1\": \"20,40K,80M,160B,320T,640AA,1.28ac\",\n"
     "  \"RateUsTime\": 100\n}",
     1,
     "f.json:3:3: error: \"IncomeUpgBaseMoneyArray_v1\": cannot read \"IncomeUpgBaseMoneyArray_v1\" = "
     "\"20,40K,80M,160B,320T,640AA,1.28ac\" (\"640AA\" is not a number in the game's notation: unknown group letters "
     "\"AA\" (K, M, B, T, then aa to ag; write \"aa\")); the game keeps the built-in value of it and of every key it "
     "reads after it, so \"RateUsTime\" (line 4) and \"IsDebugMode\" (line 2) of this file keep theirs too",
     "1 error, 0 warnings"},
    {"UnreadableWithNothingServedAfterIt",
     "{\"DailyMissionUnlockTime\": 60, \"DailyMissionSpendMoneyRequirement\": \"1e9\"}", 1,
     "unknown group letters \"e\" (K, M, B, T, then aa to ag; exponents are not read)); the game keeps the built-in "
     "value of it and of every key it reads after it (this file serves none of those)",
     "1 error, 0 warnings"},
    {"NegativeEntryInTheFilesNotation", "{\"MoneyForNextLevelArray_v1\": \"750K,750M,-2T,6aa,6ab,12ac,24ad\"}", 1,
     "not negative; entry 2 is -2T); it keeps its built-in value", "1 error, 0 warnings"},
    // Columns count characters: the euro sign is three bytes and one column.
    {"ColumnsInCharacters", "{\n  \"IsHapticOn\": true, \"\u20ac\": 1, \"Typo\": 1\n}", 1,
     "f.json:2:23: error: \"\u20ac\": unknown key", "2 errors, 0 warnings"},
    // Judged with the built-in first prices, and placed at the ceiling the file serves.
    {"CeilingBelowTheBuiltInFirstPrice", "{\"CountIncreaseMaxMoneyArray_v1\": \"50K,100M,200B,400T,800aa,1.6ac,1ac\"}", 0,
     "f.json:1:2: warning: \"CountIncreaseMaxMoneyArray_v1\": map 6: the first price 1.28ac is above the ceiling 1ac",
     "0 errors, 2 warnings"},
    {"WarningOnlyExitsWithZero", "{\n\n    \"IncomeUpgPowerCoef\": 3.5}", 0,
     "f.json:3:5: warning: \"IncomeUpgPowerCoef\": growth factor above 3", "0 errors, 1 warning"},
};

void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.name; }

class ConfigCheckBrokenFiles : public testing::TestWithParam<BrokenFile> {};

TEST_P(ConfigCheckBrokenFiles, TheCommandNamesWhereAndWhyAndExitsAccordingly) {
    const BrokenFile& f = GetParam();
    ToolRun run;
    run.Write("f.json", f.text);
    EXPECT_EQ(run.Run("config check f.json --hours 0"), f.exitCode) << run.Out() << run.Err();
    EXPECT_NE(run.Out().find(f.says), std::string::npos) << run.Out();
    EXPECT_NE(run.Out().find(std::string("f.json: ") + f.counts + "\n"), std::string::npos) << run.Out();
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigCheckBrokenFiles, testing::ValuesIn(kBrokenFiles), CaseName<BrokenFile>);

TEST(ConfigCheckCommand, JsonFindingsCarryTheLineAndColumn) {
    ToolRun run;
    run.Write("comma.json", "{\n  \"RateUsTime\": 100,\n}\n");
    EXPECT_EQ(run.Run("config check comma.json --json"), 1);
    const auto comma = nlohmann::json::parse(run.Out());
    ASSERT_EQ(comma["findings"].size(), 1u) << run.Out();
    EXPECT_EQ(comma["findings"][0]["line"], 2);
    EXPECT_EQ(comma["findings"][0]["column"], 20);
    EXPECT_EQ(comma["findings"][0]["key"], "");

    run.Write("twice.json", "{\"IsDebugMode\": false,\n \"Typo\": 1,\n \"IsDebugMode\": true}");
    EXPECT_EQ(run.Run("config check twice.json --hours 0 --json"), 1);
    const auto twice = nlohmann::json::parse(run.Out());
    std::vector<std::tuple<std::string, int, int, std::string>> got;
    for (const auto& f : twice["findings"])
        got.emplace_back(f["key"], f["line"], f["column"], f["severity"]);
    // In the order of the file; the debug warning stands at the occurrence the game reads.
    EXPECT_EQ(got, (std::vector<std::tuple<std::string, int, int, std::string>>{
                       {"IsDebugMode", 1, 2, "warning"}, {"Typo", 2, 2, "error"}, {"IsDebugMode", 3, 2, "warning"}}))
        << run.Out();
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
