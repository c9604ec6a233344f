/*
 * Checks how RemoteData reads amounts and lists from text, and which values it starts with. A
 * single amount is a number with an optional suffix; the array reader applies the same notation
 * between commas, and integer lists have stricter rules of their own. Text outside the notation
 * must throw std::invalid_argument, not yield a partial result. The configured values are static
 * and shared by the whole process, so the test of the defaults changes a few and calls
 * ResetStatics() before it looks at them.
 */
#include "core/RemoteData.h"
#include "../support/LargeNumberPrint.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>


// Each suffix adds three to the exponent of the one before: K is 3, T is 12, aa is 15 and ag is
// 33. So "256ab" is 256 x 10^18, stored as 2.56 x 10^20. Spaces are ignored even inside the
// number, which is why "1 000" reads as 1000.
TEST(RemoteData, ReadsTheNotation) {
    struct Case { const char* text; double mantissa; std::int64_t exponent; };
    const Case cases[] = {
        {"4", 4.0, 0},           {"8K", 8.0, 3},         {"750K", 7.5, 5},      {"16M", 1.6, 7},
        {"2T", 2.0, 12},         {"6aa", 6.0, 15},       {"256ab", 2.56, 20},   {"1.28ac", 1.28, 21},
        {"3.2ad", 3.2, 24},      {"1ac", 1.0, 21},       {"1ae", 1.0, 27},      {"1af", 1.0, 30},
        {"1ag", 1.0, 33},        {"750000", 7.5, 5},     {" 750K", 7.5, 5},     {"1.5 M", 1.5, 6},
        {"1 000", 1.0, 3},       {"\t12\n", 1.2, 1},     {"-5K", -5.0, 3},      {"+2B", 2.0, 9},
        {".5", 5.0, -1},         {"0", 0.0, 0},          {"0K", 0.0, 0},        {"32B", 3.2, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoteData::ConvertStringToLargeNumber(c.text), LargeNumber(c.mantissa, c.exponent)) << c.text;
    }
}

// Letters are case-sensitive and the groups end at ag, so "1k", "1AA" and "1ah" are all refused,
// as are exponent forms and digits from other scripts. The four lines of nines are adjacent
// literals that the compiler joins into one entry, a number too long to be accepted.
TEST(RemoteData, RejectsTextOutsideTheNotation) {
    const char* bad[] = {
        "",       " ",     "K",       "aa",     "1.28AC",  "1k",     "1AA",   "1ah",    "1.5e3",
        "abc",    "1..5",  "+-1",     "1K5",    "1,000",   "1 K K",  "K1K2",  "1.5€",   "١٢",
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999",
    };
    for (const char* text : bad) {
        EXPECT_THROW(RemoteData::ConvertStringToLargeNumber(text), std::invalid_argument) << text;
    }
    EXPECT_NE(RemoteData::ConvertStringToLargeNumber("1.28ac"), LargeNumber(1.28, 21) * 2);
}

TEST(RemoteData, ParserErrorNamesTheText) {
    try {
        RemoteData::ConvertStringToLargeNumber("12KK3");
        // Without this line, a parser that accepted the text would leave the try block quietly and
        // the test would pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // Looks for the text together with its quotes, so the message must show the whole rejected
        // input and not just a part of it.
        EXPECT_NE(std::string(e.what()).find("\"12KK3\""), std::string::npos) << e.what();
    }
}

// An empty piece is an error, whether it comes from a leading, trailing or doubled comma or from
// an empty string. The space in "1K, 2M" belongs to the second piece and is ignored there.
TEST(RemoteData, ReadsArraysPieceByPiece) {
    const std::vector<LargeNumber> income = RemoteData::ConvertStringToLargeNumberArray("4,8K,16M,32B,64T,128aa,256ab");
    const std::vector<LargeNumber> expected = {LargeNumber(4.0, 0),  LargeNumber(8.0, 3),  LargeNumber(1.6, 7),
                                               LargeNumber(3.2, 10), LargeNumber(6.4, 13), LargeNumber(1.28, 17),
                                               LargeNumber(2.56, 20)};
    EXPECT_EQ(income, expected);
    EXPECT_EQ(RemoteData::ConvertStringToLargeNumberArray("5"), std::vector<LargeNumber>{LargeNumber(5)});
    EXPECT_EQ(RemoteData::ConvertStringToLargeNumberArray("1K, 2M").size(), 2u);
    for (const char* bad : {"4,8K,", ",4", "4,,8K", ""}) {
        EXPECT_THROW(RemoteData::ConvertStringToLargeNumberArray(bad), std::invalid_argument) << bad;
    }
}

// Spaces may surround a number but not split it: "1 2" is refused here, while the amount notation
// accepts "1 000". 2147483647 is the largest 32-bit int, and one more must throw instead of
// wrapping round.
TEST(RemoteData, ReadsIntegerLists) {
    EXPECT_EQ(RemoteData::ConvertStringToIntArray("750000, 750000, 750000"), (std::vector<int>{750000, 750000, 750000}));
    EXPECT_EQ(RemoteData::ConvertStringToIntArray(" -3,+4 ,\t5"), (std::vector<int>{-3, 4, 5}));
    EXPECT_EQ(RemoteData::ConvertStringToIntArray("2147483647"), (std::vector<int>{2147483647}));
    for (const char* bad : {"", "1,", "1.5", "2147483648", "1 2", "x", "+-1", "1K"}) {
        EXPECT_THROW(RemoteData::ConvertStringToIntArray(bad), std::invalid_argument) << bad;
    }
}

TEST(RemoteData, StartsWithEveryBuiltInValue) {
    // Spoils an int, a float, a bool and two lists first, so the checks below also prove that
    // ResetStatics() restores values of these kinds.
    RemoteData::StartingIncome = 99;
    RemoteData::KnifeRotationPerSecond = 1.0f;
    RemoteData::IsDebugMode = true;
    RemoteData::MoneyForNextLevel.clear();
    RemoteData::StartingIncomeArray_v1.clear();
    RemoteData::ResetStatics();

    // Adding or removing a key changes this count, so it has to be updated along with the key
    // list.
    EXPECT_EQ(RemoteData::Keys().size(), 59u);
    EXPECT_EQ(RemoteData::StartingIncome, 4);
    EXPECT_EQ(RemoteData::IncomeUpgAmountForEachUpgrade, 4);
    EXPECT_EQ(RemoteData::CountIncreaseBaseMoney, 20);
    EXPECT_EQ(RemoteData::CountIncreaseMaxMoney, 50000);
    EXPECT_EQ(RemoteData::SpeedBoostBaseMoney, 20);
    EXPECT_EQ(RemoteData::SpeedBoostMaxMoney, 50000);
    EXPECT_EQ(RemoteData::IncomeUpgBaseMoney, 20);
    EXPECT_EQ(RemoteData::IncomeUpgMaxMoney, 50000);
    EXPECT_EQ(RemoteData::MoneyForNextLevel, (std::vector<int>{750000, 750000, 750000}));
    EXPECT_TRUE(RemoteData::LevelsWithDifferentObjects);
    EXPECT_EQ(RemoteData::DailyMissionUnlockTime, 60);
    EXPECT_EQ(RemoteData::DailyMissionSpiralPastaRequirement, 7500);
    EXPECT_EQ(RemoteData::DailyMissionUpgradeRequirement, 75);
    EXPECT_EQ(RemoteData::DailyMissionSpecialPastaRequirement, 2000);
    EXPECT_EQ(RemoteData::DailyMissionPowerupRequirement, 6);
    EXPECT_EQ(RemoteData::DailyMissionFlowerPastaRequirement, 30000);
    EXPECT_EQ(RemoteData::DailyMissionSimultaneouslyPowerupRequirement, 3);
    EXPECT_EQ(RemoteData::DailyMissionSpendMoneyRequirement, LargeNumber(1.0, 21));
    EXPECT_EQ(RemoteData::PopupRewardedReactivationTime, 60.0f);
    EXPECT_EQ(RemoteData::ExtendedRewardAdditionTime, 30.0f);
    // The expected values carry the f suffix because 0.075 as a double is a different number from
    // the nearest float, and the comparison is exact.
    EXPECT_EQ(RemoteData::KnifeRotationPerSecond, 0.075f);
    EXPECT_EQ(RemoteData::TapBoostSpeed, 2.2f);
    EXPECT_EQ(RemoteData::SpeedBoostAmountForEachUpgrade, 0.1f);
    // Seven entries, each 2000 times the one before: 4, 8K, 16M and so on. The first equals the
    // single StartingIncome above.
    const std::vector<LargeNumber> income = {LargeNumber(4.0, 0),  LargeNumber(8.0, 3),  LargeNumber(1.6, 7),
                                             LargeNumber(3.2, 10), LargeNumber(6.4, 13), LargeNumber(1.28, 17),
                                             LargeNumber(2.56, 20)};
    // Starts at 20, the value of the single base prices, and again grows by a factor of 2000.
    const std::vector<LargeNumber> base = {LargeNumber(2.0, 1),  LargeNumber(4.0, 4),  LargeNumber(8.0, 7),
                                           LargeNumber(1.6, 11), LargeNumber(3.2, 14), LargeNumber(6.4, 17),
                                           LargeNumber(1.28, 21)};
    // Upper prices, from 50000 by the same factor, so each stays 2500 times the base price at the
    // same index.
    const std::vector<LargeNumber> ceiling = {LargeNumber(5.0, 4),  LargeNumber(1.0, 8),  LargeNumber(2.0, 11),
                                              LargeNumber(4.0, 14), LargeNumber(8.0, 17), LargeNumber(1.6, 21),
                                              LargeNumber(3.2, 24)};
    // These steps are uneven: 750K to 750M is a factor of 1000, while 2T to 6 x 10^15 is 3000.
    // They cannot be derived from the first entry and must be listed.
    const std::vector<LargeNumber> nextMap = {LargeNumber(7.5, 5),  LargeNumber(7.5, 8),  LargeNumber(2.0, 12),
                                              LargeNumber(6.0, 15), LargeNumber(6.0, 18), LargeNumber(1.2, 22),
                                              LargeNumber(2.4, 25)};
    EXPECT_EQ(RemoteData::StartingIncomeArray_v1, income);
    EXPECT_EQ(RemoteData::IncomeUpgAmountForEachUpgradeArray_v1, income);
    EXPECT_EQ(RemoteData::CountIncreaseBaseMoneyArray_v1, base);
    EXPECT_EQ(RemoteData::CountIncreaseMaxMoneyArray_v1, ceiling);
    // All three upgrades share the base and ceiling lists, so the power coefficients are what set
    // their price curves apart.
    EXPECT_EQ(RemoteData::CountIncreasePowerCoef, 1.35f);
    EXPECT_EQ(RemoteData::SpeedBoostBaseMoneyArray_v1, base);
    EXPECT_EQ(RemoteData::SpeedBoostMaxMoneyArray_v1, ceiling);
    EXPECT_EQ(RemoteData::SpeedBoostPowerCoef, 1.33f);
    EXPECT_EQ(RemoteData::IncomeUpgBaseMoneyArray_v1, base);
    EXPECT_EQ(RemoteData::IncomeUpgMaxMoneyArray_v1, ceiling);
    EXPECT_EQ(RemoteData::IncomeUpgPowerCoef, 1.31f);
    EXPECT_EQ(RemoteData::MoneyForNextLevelArray_v1, nextMap);
    EXPECT_EQ(RemoteData::RingToUnlockNextLevelButton, 3);
    EXPECT_EQ(RemoteData::AutoClickerUnlockIndex, 6);
    EXPECT_EQ(RemoteData::AutoClickerDuration, 30.0f);
    EXPECT_EQ(RemoteData::DoubleIncomeUnlockIndex, 17);
    EXPECT_EQ(RemoteData::DoubleIncomeDuration, 30.0f);
    EXPECT_EQ(RemoteData::DoubleIncomeReactivationTime, 15.0f);
    EXPECT_EQ(RemoteData::DoubleIncomeTemporaryTime, 10.0f);
    EXPECT_EQ(RemoteData::ColoredPastaUnlockIndex, 10);
    EXPECT_EQ(RemoteData::ColoredPastaDuration, 30.0f);
    EXPECT_EQ(RemoteData::DoubleKnifeUnlockIndex, 14);
    EXPECT_EQ(RemoteData::DoubleKnifeDuration, 30.0f);
    EXPECT_EQ(RemoteData::TransactionEventFrequencyInSeconds, 120);
    EXPECT_EQ(RemoteData::UpgButtonsAdsEnableLevel, 5);
    EXPECT_EQ(RemoteData::RewardedCountUpgCount, 1);
    EXPECT_EQ(RemoteData::RewardedSpeedUpgCount, 1);
    EXPECT_EQ(RemoteData::RewardedIncomeUpgCount, 1);
    EXPECT_EQ(RemoteData::SpeedUpgLevelCap, 30);
    EXPECT_EQ(RemoteData::IncomeUpgLevelCap, 30);
    EXPECT_EQ(RemoteData::InterstitialFrequencyAfterRewarded, 120);
    EXPECT_EQ(RemoteData::InterstitialFrequency, 120);
    EXPECT_EQ(RemoteData::InterstitialFirstTime, 120);
    EXPECT_EQ(RemoteData::RateUsTime, 90);
    EXPECT_TRUE(RemoteData::IsHapticOn);
    EXPECT_FALSE(RemoteData::IsDebugMode);
}

// Positions count from zero, and a key inserted in the middle shifts those behind it. Checking a
// few spread-out places reveals such a shift without repeating the whole list.
TEST(RemoteData, KeysAreListedInLoadingOrder) {
    const auto keys = RemoteData::Keys();
    EXPECT_EQ(keys.front().name, "StartingIncome");
    EXPECT_EQ(keys[8].name, "MoneyForNextLevel");
    EXPECT_EQ(keys[17].name, "DailyMissionSpendMoneyRequirement");
    EXPECT_EQ(keys[34].name, "MoneyForNextLevelArray_v1");
    EXPECT_EQ(keys.back().name, "IsDebugMode");
    int perMap = 0;
    for (const auto& key : keys) perMap += key.IsPerMap() ? 1 : 0;
    // Nine matches the number of lists ending in _v1 that are checked in the test of the defaults.
    EXPECT_EQ(perMap, 9);
}
