// The rules of the remote keys: one per key, in the key list's order, every default inside its
// rule, and a served value outside it kept out of the game with a line that names the key.
#include "core/RemoteKeyRules.h"

#include "content/BoardContent.h"
#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "core/RemoteManager.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

// The property of a key as text, whatever its kind, so values of all kinds compare alike.
std::string Shown(const RemoteData::Key& key) {
    std::ostringstream out;
    std::visit(
        [&out](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<Slot, RemoteData::NumberKey>) {
                out << CalcUtils::FormatNumber(*slot.value);
            } else if constexpr (std::is_same_v<Slot, RemoteData::NumberArrayKey>) {
                for (const LargeNumber& n : *slot.value) out << CalcUtils::FormatNumber(n) << ',';
            } else if constexpr (std::is_same_v<Slot, RemoteData::IntArrayKey>) {
                for (int n : *slot.value) out << n << ',';
            } else {
                out << *slot.value;
            }
        },
        key.slot);
    return out.str();
}

RemoteValueKind KindOf(const RemoteData::Key& key) {
    switch (key.slot.index()) {
    case 0: return RemoteValueKind::Int;
    case 1: return RemoteValueKind::Float;
    case 2: return RemoteValueKind::Bool;
    case 3: return RemoteValueKind::Number;
    case 4: return RemoteValueKind::NumberArray;
    default: return RemoteValueKind::IntArray;
    }
}

// For every key: a value its rule allows (and not its default), and one outside the rule (none
// for a key of no reader, whose every whole number is allowed).
struct KeyCase {
    const char* key;
    const char* allowed;
    const char* outside;
};
constexpr const char* kPrices = "5,9K,17M,33B,65T,129aa,257ab";
const KeyCase kCases[] = {
    {"StartingIncome", "5", nullptr},
    {"IncomeUpgAmountForEachUpgrade", "5", nullptr},
    {"CountIncreaseBaseMoney", "25", nullptr},
    {"CountIncreaseMaxMoney", "60000", nullptr},
    {"SpeedBoostBaseMoney", "25", nullptr},
    {"SpeedBoostMaxMoney", "60000", nullptr},
    {"IncomeUpgBaseMoney", "25", nullptr},
    {"IncomeUpgMaxMoney", "60000", nullptr},
    {"MoneyForNextLevel", "1000, 2000, 3000", nullptr},
    {"LevelsWithDifferentObjects", "false", "maybe"},
    {"DailyMissionUnlockTime", "30", "-1"},
    {"DailyMissionSpiralPastaRequirement", "0", "-1"},
    {"DailyMissionUpgradeRequirement", "10", "-75"},
    {"DailyMissionSpecialPastaRequirement", "100", "-2000"},
    {"DailyMissionPowerupRequirement", "2", "-6"},
    {"DailyMissionFlowerPastaRequirement", "2147483647", "-1"},
    {"DailyMissionSimultaneouslyPowerupRequirement", "715827882", "715827883"},
    {"DailyMissionSpendMoneyRequirement", "2ab", "0"},
    {"PopupRewardedReactivationTime", "45", "nan"},
    {"ExtendedRewardAdditionTime", "0", "-30"},
    {"KnifeRotationPerSecond", "2", "2.6"},
    {"TapBoostSpeed", "200", "201"},
    {"SpeedBoostAmountForEachUpgrade", "0.2", "7.5"},
    {"StartingIncomeArray_v1", kPrices, "-4,8K,16M,32B,64T,128aa,256ab"},
    {"IncomeUpgAmountForEachUpgradeArray_v1", kPrices, "4,8K,16M,-32B,64T,128aa,256ab"},
    {"CountIncreaseBaseMoneyArray_v1", kPrices, "-1,40K,80M,160B,320T,640aa,1.28ac"},
    {"CountIncreaseMaxMoneyArray_v1", kPrices, "50K,100M,200B,400T,800aa,1.6ac,-3.2ad"},
    {"CountIncreasePowerCoef", "0.9", "-inf"},
    {"SpeedBoostBaseMoneyArray_v1", kPrices, "20,40K,-80M,160B,320T,640aa,1.28ac"},
    {"SpeedBoostMaxMoneyArray_v1", kPrices, "-50K,100M,200B,400T,800aa,1.6ac,3.2ad"},
    {"SpeedBoostPowerCoef", "1.1", "nan"},
    {"IncomeUpgBaseMoneyArray_v1", kPrices, "20,40K,80M,160B,320T,640aa,-1.28ac"},
    {"IncomeUpgMaxMoneyArray_v1", kPrices, "50K,100M,200B,-400T,800aa,1.6ac,3.2ad"},
    {"IncomeUpgPowerCoef", "1.5", "0"},
    {"MoneyForNextLevelArray_v1", kPrices, "750K,750M,2T,6aa,6ab,12ac,-24ad"},
    {"RingToUnlockNextLevelButton", "1000", "-2147483648"},
    {"AutoClickerUnlockIndex", "65", "-6"},
    {"AutoClickerDuration", "20", "-5"},
    {"DoubleIncomeUnlockIndex", "16", "-1"},
    {"DoubleIncomeDuration", "0", "-1"},
    {"DoubleIncomeReactivationTime", "20", "inf"},
    {"DoubleIncomeTemporaryTime", "5", "-10"},
    {"ColoredPastaUnlockIndex", "1000000", "-10"},
    {"ColoredPastaDuration", "1e30", "inf"},
    {"DoubleKnifeUnlockIndex", "13", "-14"},
    {"DoubleKnifeDuration", "20", "nan"},
    {"TransactionEventFrequencyInSeconds", "2147483647", "0"},
    {"UpgButtonsAdsEnableLevel", "3", "-1"},
    {"RewardedCountUpgCount", "2", "-1"},
    {"RewardedSpeedUpgCount", "1000000", "-2"},
    {"RewardedIncomeUpgCount", "2", "-2147483648"},
    {"SpeedUpgLevelCap", "20", "0"},
    {"IncomeUpgLevelCap", "20", "1000000"},
    {"InterstitialFrequencyAfterRewarded", "100", "-120"},
    {"InterstitialFrequency", "100", "0"},
    {"InterstitialFirstTime", "2147483647", "-1"},
    {"RateUsTime", "100", "-90"},
    {"IsHapticOn", "false", "2"},
    {"IsDebugMode", "true", "yes please"},
};

class RemoteKeyRulesLoad : public ::testing::Test {
protected:
    void SetUp() override { RemoteData::ResetStatics(); }
    void TearDown() override { RemoteData::ResetStatics(); }

    // Serves every key's allowed value, and `outside` for key `bad` (none: all allowed).
    void ServeAllowedExcept(std::string_view bad = {}, const char* outside = nullptr) {
        config.Clear();
        for (const KeyCase& c : kCases) config.SetValue(c.key, c.key == bad ? outside : c.allowed);
    }

    engine::JsonRemoteConfig config;
};

} // namespace

TEST(RemoteKeyRules, EveryKeyHasItsRuleOfItsKindAndACaseHere) {
    const auto keys = RemoteData::Keys();
    const auto rules = RemoteKeyRules::All();
    ASSERT_EQ(rules.size(), keys.size());
    ASSERT_EQ(std::size(kCases), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(rules[i].kind, KindOf(keys[i])) << keys[i].name;
        EXPECT_EQ(kCases[i].key, keys[i].name);
        EXPECT_EQ(RemoteKeyRules::Find(keys[i].name), &rules[i]);
        EXPECT_FALSE(rules[i].meaning.empty());
    }
    EXPECT_EQ(RemoteKeyRules::Find("NoSuchKey"), nullptr);
}

TEST(RemoteKeyRules, EveryBuiltInValueKeepsItsRule) {
    RemoteData::ResetStatics();
    for (const RemoteData::Key& key : RemoteData::Keys()) {
        const RemoteKeyRule* rule = RemoteKeyRules::Find(key.name);
        ASSERT_NE(rule, nullptr) << key.name;
        const RemoteValue value = std::visit([](const auto& slot) { return RemoteValue(*slot.value); }, key.slot);
        EXPECT_EQ(rule->Check(value), std::nullopt) << key.name;
    }
}

TEST(RemoteKeyRules, TheRuleTextSaysWhatIsAllowedAndWhichEntryBrokeIt) {
    const RemoteKeyRule& knife = *RemoteKeyRules::Find("KnifeRotationPerSecond");
    EXPECT_EQ(knife.Rule(), "a finite number, above 0 and at most 2.5");
    EXPECT_EQ(knife.Check(RemoteValue(2.5f)), std::nullopt);
    EXPECT_EQ(knife.Check(RemoteValue(0.0f)), knife.Rule());
    EXPECT_EQ(knife.Check(RemoteValue(7)), knife.Rule()) << "a value of another kind";

    const RemoteKeyRule& prices = *RemoteKeyRules::Find("CountIncreaseBaseMoneyArray_v1");
    EXPECT_EQ(prices.Rule(), "every entry a finite amount of money, not negative");
    const std::vector<LargeNumber> entries = {LargeNumber(20), LargeNumber(-164.31), LargeNumber(-1)};
    EXPECT_EQ(prices.Check(RemoteValue(entries)), prices.Rule() + "; entry 1 is -164.31");
    EXPECT_EQ(RemoteKeyRules::Find("IsHapticOn")->Rule(), "true or false");
    EXPECT_EQ(RemoteKeyRules::Find("SpeedUpgLevelCap")->Rule(), "a whole number, at least 1 and at most 100");
}

TEST_F(RemoteKeyRulesLoad, AValueOutsideItsRuleKeepsTheDefaultWithALineNamingTheKeyAndTheRestLoad) {
    // What every key holds when all are served within their rules.
    ServeAllowedExcept();
    ASSERT_TRUE(RemoteManager::TryLoadRemoteConfig(config));
    std::map<std::string_view, std::string> allowed;
    for (const RemoteData::Key& key : RemoteData::Keys()) allowed[key.name] = Shown(key);
    RemoteData::ResetStatics();
    std::map<std::string_view, std::string> defaults;
    for (const RemoteData::Key& key : RemoteData::Keys()) {
        defaults[key.name] = Shown(key);
        EXPECT_NE(allowed[key.name], defaults[key.name]) << key.name << ": the allowed value must differ from the default";
    }

    for (const KeyCase& c : kCases) {
        if (!c.outside) continue;
        SCOPED_TRACE(std::string(c.key) + " = " + c.outside);
        RemoteData::ResetStatics();
        ServeAllowedExcept(c.key, c.outside);
        engine::LogCapture log;
        EXPECT_TRUE(RemoteManager::TryLoadRemoteConfig(config)) << "a value outside its rule does not stop the load";
        for (const RemoteData::Key& key : RemoteData::Keys()) {
            const std::string& expected = key.name == c.key ? defaults[key.name] : allowed[key.name];
            EXPECT_EQ(Shown(key), expected) << key.name;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 1) << log.Text();
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"")) << log.Text();
        EXPECT_TRUE(log.Contains(c.outside)) << log.Text();
        const RemoteKeyRule& rule = *RemoteKeyRules::Find(c.key);
        if (rule.kind != RemoteValueKind::Bool) {
            EXPECT_TRUE(log.Contains(rule.Rule())) << log.Text();
        }
    }
}

TEST_F(RemoteKeyRulesLoad, ValuesTheGameAllowsAtTheEdgesOfTheRulesLoad) {
    // A growth factor below 1 makes prices fall; a rewarded count of 0 gives no level; a tap
    // boost of 0 leaves the knife as it is; the rest are the ends of their ranges.
    const std::pair<const char*, const char*> edges[] = {
        {"CountIncreasePowerCoef", "0.5"},   {"SpeedBoostPowerCoef", "0.01"},  {"IncomeUpgPowerCoef", "1e30"},
        {"RewardedCountUpgCount", "0"},      {"TapBoostSpeed", "0"},           {"KnifeRotationPerSecond", "2.5"},
        {"SpeedUpgLevelCap", "100"},         {"IncomeUpgLevelCap", "1"},        {"RingToUnlockNextLevelButton", "0"},
        {"AutoClickerUnlockIndex", "64"},    {"RateUsTime", "2147483647"}, {"StartingIncomeArray_v1", "0,0,0,0,0,0,0"},
        {"InterstitialFirstTime", "0"},      {"DailyMissionSpendMoneyRequirement", "0.01"},
        {"DailyMissionUpgradeRequirement", "0"}, {"PopupRewardedReactivationTime", "0"}, {"DoubleKnifeDuration", "3.4e38"},
    };
    config.Clear();
    for (const auto& [key, value] : edges) config.SetValue(key, value);
    engine::LogCapture log;
    ASSERT_TRUE(RemoteManager::TryLoadRemoteConfig(config));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();
    EXPECT_FLOAT_EQ(RemoteData::CountIncreasePowerCoef, 0.5f);
    EXPECT_EQ(RemoteData::RewardedCountUpgCount, 0);
    EXPECT_FLOAT_EQ(RemoteData::TapBoostSpeed, 0.0f);
    EXPECT_EQ(RemoteData::SpeedUpgLevelCap, 100);
    EXPECT_TRUE(RemoteData::StartingIncomeArray_v1[6].IsZero());
}

TEST(RemoteKeyRules, TheShippedBoardsStayWithinTheLimitsTheRulesHoldCountsTo) {
    const BoardContentLoad boards = BoardContent::LoadFile(BoardContent::DefaultPath());
    ASSERT_TRUE(boards) << boards.error;
    for (const BoardMapContent& map : boards.content->maps) {
        EXPECT_LE(static_cast<int>(map.slots.size()), RemoteKeyRules::kMostCapsOnABoard) << "map " << map.map;
        EXPECT_LE(static_cast<int>(map.rings.size()), RemoteKeyRules::kMostRingsOnABoard) << "map " << map.map;
    }
}
