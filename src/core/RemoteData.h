#pragma once
// Every balancing value of the game, one class-level property per remote key, named as the key.
// Each starts at its built-in default; RemoteManager replaces them once at boot with what the
// remote configuration serves. The rest of the game reads (and, for the speed mission reward,
// writes) these properties and never talks to the service itself.
//
// The parsers turn the served money texts ("1.28ac", "750K", "4,8K,16M") into LargeNumbers.
// They throw std::invalid_argument on text outside the notation; RemoteManager decides what a
// failed load does.

#include "core/LargeNumber.h"
#include "core/RemoteKeyRules.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

class RemoteData {
public:
    static int StartingIncome;
    static int IncomeUpgAmountForEachUpgrade;
    static int CountIncreaseBaseMoney;
    static int CountIncreaseMaxMoney;
    static int SpeedBoostBaseMoney;
    static int SpeedBoostMaxMoney;
    static int IncomeUpgBaseMoney;
    static int IncomeUpgMaxMoney;
    static std::vector<int> MoneyForNextLevel;
    static bool LevelsWithDifferentObjects;
    static int DailyMissionUnlockTime;
    static int DailyMissionSpiralPastaRequirement;
    static int DailyMissionUpgradeRequirement;
    static int DailyMissionSpecialPastaRequirement;
    static int DailyMissionPowerupRequirement;
    static int DailyMissionFlowerPastaRequirement;
    static int DailyMissionSimultaneouslyPowerupRequirement;
    static LargeNumber DailyMissionSpendMoneyRequirement;
    static float PopupRewardedReactivationTime;
    static float ExtendedRewardAdditionTime;
    static float KnifeRotationPerSecond;
    static float TapBoostSpeed;
    static float SpeedBoostAmountForEachUpgrade;
    // Per-map arrays: entry i belongs to the map of index i.
    static std::vector<LargeNumber> StartingIncomeArray_v1;
    static std::vector<LargeNumber> IncomeUpgAmountForEachUpgradeArray_v1;
    static std::vector<LargeNumber> CountIncreaseBaseMoneyArray_v1;
    static std::vector<LargeNumber> CountIncreaseMaxMoneyArray_v1;
    static float CountIncreasePowerCoef;
    static std::vector<LargeNumber> SpeedBoostBaseMoneyArray_v1;
    static std::vector<LargeNumber> SpeedBoostMaxMoneyArray_v1;
    static float SpeedBoostPowerCoef;
    static std::vector<LargeNumber> IncomeUpgBaseMoneyArray_v1;
    static std::vector<LargeNumber> IncomeUpgMaxMoneyArray_v1;
    static float IncomeUpgPowerCoef;
    static std::vector<LargeNumber> MoneyForNextLevelArray_v1;
    static int RingToUnlockNextLevelButton;
    static int AutoClickerUnlockIndex;
    static float AutoClickerDuration;
    static int DoubleIncomeUnlockIndex;
    static float DoubleIncomeDuration;
    static float DoubleIncomeReactivationTime;
    static float DoubleIncomeTemporaryTime;
    static int ColoredPastaUnlockIndex;
    static float ColoredPastaDuration;
    static int DoubleKnifeUnlockIndex;
    static float DoubleKnifeDuration;
    static int TransactionEventFrequencyInSeconds;
    static int UpgButtonsAdsEnableLevel;
    static int RewardedCountUpgCount;
    static int RewardedSpeedUpgCount;
    static int RewardedIncomeUpgCount;
    static int SpeedUpgLevelCap;
    static int IncomeUpgLevelCap;
    static int InterstitialFrequencyAfterRewarded;
    static int InterstitialFrequency;
    static int InterstitialFirstTime;
    static int RateUsTime;
    static bool IsHapticOn;
    static bool IsDebugMode;

    // "1.28ac" -> 1.28 x 10^21. Letters only at the ends of the number, groups "K" "M" "B" "T"
    // then "aa" to "ag" exactly as written; spaces anywhere are ignored; "." is the point.
    static LargeNumber ConvertStringToLargeNumber(std::string_view text);
    // Split at every "," (empty pieces included, so a trailing comma fails on its last piece).
    static std::vector<LargeNumber> ConvertStringToLargeNumberArray(std::string_view text);
    // "750000, 750000" -> {750000, 750000}; white space around each piece and a sign allowed.
    static std::vector<int> ConvertStringToIntArray(std::string_view text);
    // Money as a configuration file must write it for the parser above to read it back: the
    // board's notation to two decimals with the two-letter groups in lower case ("-5ad").
    static std::string ConvertLargeNumberToString(const LargeNumber& value);

    // Puts every property back to its built-in default (tests, a fresh game in the same process).
    static void ResetStatics();

    // One remote key: where its value lives and its built-in default (texts for the parsed kinds).
    struct IntKey { int* value; int defaultValue; };
    struct FloatKey { float* value; float defaultValue; };
    struct BoolKey { bool* value; bool defaultValue; };
    struct NumberKey { LargeNumber* value; std::string_view defaultText; };
    struct NumberArrayKey { std::vector<LargeNumber>* value; std::string_view defaultText; };
    struct IntArrayKey { std::vector<int>* value; std::string_view defaultText; };
    // One row of the key table: the slot's kinds are in the order of RemoteValueKind.
    struct Key {
        std::string_view name;
        std::variant<IntKey, FloatKey, BoolKey, NumberKey, NumberArrayKey, IntArrayKey> slot;
        std::string_view meaning; // "seconds of auto-tap per reward"
        RemoteRange range;        // unused for booleans
        // Keys ending in "Array_v1" hold one entry per map.
        bool IsPerMap() const { return name.ends_with("Array_v1"); }
    };
    // Every key, in the order the remote configuration is read.
    static std::span<const Key> Keys();
    // Sets the property of one key to its default.
    static void ResetKey(const Key& key);
};
