// Every remote key of the game, written once: its name, where its value lives and its built-in
// default, what it means, and the values it may hold. The key list, the defaults, the rules the
// game and the configuration check apply, and `config defaults` all come from this table.
#include "core/RemoteData.h"

#include <array>
#include <limits>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr RemoteRange kAny{};
// Money, and counts of seconds, caps or levels: below 0 they mean nothing. Above, the game plays
// any amount; how long a countdown runs is kept in double precision.
constexpr RemoteRange kNotNegative{0, true, kInf};
constexpr RemoteRange kAboveZero{0, false, kInf};
// A period of 0 would fire its event every frame.
constexpr RemoteRange kPeriod{0, false, kInf};
// Integer targets are counted against 0 as the missions describe: a count of 0 does not
// complete, any count above it does.
constexpr RemoteRange kTarget{0, true, std::numeric_limits<int>::max()};
// Three times the value must still be an int.
constexpr RemoteRange kSimultaneous{0, true, std::numeric_limits<int>::max() / 3};
constexpr RemoteRange kLevelCap{1, true, RemoteKeyRules::kHighestLevelCap};

constexpr std::string_view kIncomeText = "4,8K,16M,32B,64T,128aa,256ab";
constexpr std::string_view kBaseMoneyText = "20,40K,80M,160B,320T,640aa,1.28ac";
constexpr std::string_view kMaxMoneyText = "50K,100M,200B,400T,800aa,1.6ac,3.2ad";

const std::array<RemoteData::Key, 59> kKeys = {{
    {"StartingIncome", RemoteData::IntKey{&RemoteData::StartingIncome, 4},
     "income per cut at the start (the per-map array is read instead)", kAny},
    {"IncomeUpgAmountForEachUpgrade", RemoteData::IntKey{&RemoteData::IncomeUpgAmountForEachUpgrade, 4},
     "income added per level (the per-map array is read instead)", kAny},
    {"CountIncreaseBaseMoney", RemoteData::IntKey{&RemoteData::CountIncreaseBaseMoney, 20},
     "first price of the cap upgrade (the per-map array is read instead)", kAny},
    {"CountIncreaseMaxMoney", RemoteData::IntKey{&RemoteData::CountIncreaseMaxMoney, 50000},
     "price ceiling of the cap upgrade (the per-map array is read instead)", kAny},
    {"SpeedBoostBaseMoney", RemoteData::IntKey{&RemoteData::SpeedBoostBaseMoney, 20},
     "first price of the speed upgrade (the per-map array is read instead)", kAny},
    {"SpeedBoostMaxMoney", RemoteData::IntKey{&RemoteData::SpeedBoostMaxMoney, 50000},
     "price ceiling of the speed upgrade (the per-map array is read instead)", kAny},
    {"IncomeUpgBaseMoney", RemoteData::IntKey{&RemoteData::IncomeUpgBaseMoney, 20},
     "first price of the income upgrade (the per-map array is read instead)", kAny},
    {"IncomeUpgMaxMoney", RemoteData::IntKey{&RemoteData::IncomeUpgMaxMoney, 50000},
     "price ceiling of the income upgrade (the per-map array is read instead)", kAny},
    {"MoneyForNextLevel", RemoteData::IntArrayKey{&RemoteData::MoneyForNextLevel, "750000, 750000, 750000"},
     "price of the next map (the per-map array is read instead)", kAny},
    {"LevelsWithDifferentObjects", RemoteData::BoolKey{&RemoteData::LevelsWithDifferentObjects, true},
     "which scenes count as maps", kAny},
    {"DailyMissionUnlockTime", RemoteData::IntKey{&RemoteData::DailyMissionUnlockTime, 60},
     "seconds after start before the daily mission board opens", kNotNegative},
    {"DailyMissionSpiralPastaRequirement", RemoteData::IntKey{&RemoteData::DailyMissionSpiralPastaRequirement, 7500},
     "spiral pasta cuts to collect", kTarget},
    {"DailyMissionUpgradeRequirement", RemoteData::IntKey{&RemoteData::DailyMissionUpgradeRequirement, 75},
     "upgrades to buy in a day", kTarget},
    {"DailyMissionSpecialPastaRequirement", RemoteData::IntKey{&RemoteData::DailyMissionSpecialPastaRequirement, 2000},
     "special pasta cuts to collect", kTarget},
    {"DailyMissionPowerupRequirement", RemoteData::IntKey{&RemoteData::DailyMissionPowerupRequirement, 6},
     "boosts to use", kTarget},
    {"DailyMissionFlowerPastaRequirement", RemoteData::IntKey{&RemoteData::DailyMissionFlowerPastaRequirement, 30000},
     "flower pasta cuts to collect", kTarget},
    {"DailyMissionSimultaneouslyPowerupRequirement", RemoteData::IntKey{&RemoteData::DailyMissionSimultaneouslyPowerupRequirement, 3},
     "boosts shown in the text; the target is three times it", kSimultaneous},
    {"DailyMissionSpendMoneyRequirement", RemoteData::NumberKey{&RemoteData::DailyMissionSpendMoneyRequirement, "1ac"},
     "money to spend in a day", kAboveZero},
    {"PopupRewardedReactivationTime", RemoteData::FloatKey{&RemoteData::PopupRewardedReactivationTime, 60.0f},
     "seconds before the pop-up reward offer comes back", kNotNegative},
    {"ExtendedRewardAdditionTime", RemoteData::FloatKey{&RemoteData::ExtendedRewardAdditionTime, 30.0f},
     "seconds added to a boost by the extended reward", kNotNegative},
    // The pieces out grow with the knife's turns a second: on the late board at the top speed
    // level with auto-tap and the second knife, some 2000 per base turn a second. The three
    // highs keep that within the pools' ceiling (PastaPool::kInstanceCeiling), with room left
    // for the speed mission's gifts; past it cuts make no piece and pay nothing while the
    // income shown still counts them.
    {"KnifeRotationPerSecond", RemoteData::FloatKey{&RemoteData::KnifeRotationPerSecond, 0.075f},
     "base knife turns per second", {0, false, 2.5}},
    {"TapBoostSpeed", RemoteData::FloatKey{&RemoteData::TapBoostSpeed, 2.2f},
     "speed factor added by a tap", {0, true, 200}},
    {"SpeedBoostAmountForEachUpgrade", RemoteData::FloatKey{&RemoteData::SpeedBoostAmountForEachUpgrade, 0.1f},
     "speed factor added per speed level", {0, true, 7}},
    {"StartingIncomeArray_v1", RemoteData::NumberArrayKey{&RemoteData::StartingIncomeArray_v1, kIncomeText},
     "income per cut at the start of each map", kNotNegative},
    {"IncomeUpgAmountForEachUpgradeArray_v1", RemoteData::NumberArrayKey{&RemoteData::IncomeUpgAmountForEachUpgradeArray_v1, kIncomeText},
     "income per cut added by each income level, per map", kNotNegative},
    {"CountIncreaseBaseMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::CountIncreaseBaseMoneyArray_v1, kBaseMoneyText},
     "first price of the cap upgrade, per map", kNotNegative},
    {"CountIncreaseMaxMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::CountIncreaseMaxMoneyArray_v1, kMaxMoneyText},
     "price ceiling of the cap upgrade, per map", kNotNegative},
    // A growth factor below 1 is allowed: prices then fall with the level.
    {"CountIncreasePowerCoef", RemoteData::FloatKey{&RemoteData::CountIncreasePowerCoef, 1.35f},
     "price growth factor per level of the cap upgrade", kAboveZero},
    {"SpeedBoostBaseMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::SpeedBoostBaseMoneyArray_v1, kBaseMoneyText},
     "first price of the speed upgrade, per map", kNotNegative},
    {"SpeedBoostMaxMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::SpeedBoostMaxMoneyArray_v1, kMaxMoneyText},
     "price ceiling of the speed upgrade, per map", kNotNegative},
    {"SpeedBoostPowerCoef", RemoteData::FloatKey{&RemoteData::SpeedBoostPowerCoef, 1.33f},
     "price growth factor of the speed upgrade", kAboveZero},
    {"IncomeUpgBaseMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::IncomeUpgBaseMoneyArray_v1, kBaseMoneyText},
     "first price of the income upgrade, per map", kNotNegative},
    {"IncomeUpgMaxMoneyArray_v1", RemoteData::NumberArrayKey{&RemoteData::IncomeUpgMaxMoneyArray_v1, kMaxMoneyText},
     "price ceiling of the income upgrade, per map", kNotNegative},
    {"IncomeUpgPowerCoef", RemoteData::FloatKey{&RemoteData::IncomeUpgPowerCoef, 1.31f},
     "price growth factor of the income upgrade", kAboveZero},
    {"MoneyForNextLevelArray_v1", RemoteData::NumberArrayKey{&RemoteData::MoneyForNextLevelArray_v1, "750K,750M,2T,6aa,6ab,12ac,24ad"},
     "price of the next map, entry i paid on map i", kNotNegative},
    {"RingToUnlockNextLevelButton", RemoteData::IntKey{&RemoteData::RingToUnlockNextLevelButton, 3},
     "ring number from which map 0 offers the next map", kNotNegative},
    {"AutoClickerUnlockIndex", RemoteData::IntKey{&RemoteData::AutoClickerUnlockIndex, 6},
     "caps unlocked when the auto-tap boost is first offered", kNotNegative},
    {"AutoClickerDuration", RemoteData::FloatKey{&RemoteData::AutoClickerDuration, 30.0f},
     "seconds of auto-tap per reward", kNotNegative},
    {"DoubleIncomeUnlockIndex", RemoteData::IntKey{&RemoteData::DoubleIncomeUnlockIndex, 17},
     "caps unlocked when the double-income boost is first offered", kNotNegative},
    {"DoubleIncomeDuration", RemoteData::FloatKey{&RemoteData::DoubleIncomeDuration, 30.0f},
     "seconds of double income per reward", kNotNegative},
    {"DoubleIncomeReactivationTime", RemoteData::FloatKey{&RemoteData::DoubleIncomeReactivationTime, 15.0f},
     "seconds before the double-income offer comes back", kNotNegative},
    {"DoubleIncomeTemporaryTime", RemoteData::FloatKey{&RemoteData::DoubleIncomeTemporaryTime, 10.0f},
     "seconds the double-income offer stays up", kNotNegative},
    {"ColoredPastaUnlockIndex", RemoteData::IntKey{&RemoteData::ColoredPastaUnlockIndex, 10},
     "caps unlocked when the coloured pasta boost is first offered", kNotNegative},
    {"ColoredPastaDuration", RemoteData::FloatKey{&RemoteData::ColoredPastaDuration, 30.0f},
     "seconds of coloured pasta per reward", kNotNegative},
    {"DoubleKnifeUnlockIndex", RemoteData::IntKey{&RemoteData::DoubleKnifeUnlockIndex, 14},
     "caps unlocked when the second-knife boost is first offered", kNotNegative},
    {"DoubleKnifeDuration", RemoteData::FloatKey{&RemoteData::DoubleKnifeDuration, 30.0f},
     "seconds of the second knife per reward", kNotNegative},
    {"TransactionEventFrequencyInSeconds", RemoteData::IntKey{&RemoteData::TransactionEventFrequencyInSeconds, 120},
     "period of the coin transaction event in seconds", kPeriod},
    {"UpgButtonsAdsEnableLevel", RemoteData::IntKey{&RemoteData::UpgButtonsAdsEnableLevel, 5},
     "level from which an unaffordable upgrade offers an advertisement", kNotNegative},
    // 0 is allowed: a watched advertisement then gives no level, as the buttons expect.
    {"RewardedCountUpgCount", RemoteData::IntKey{&RemoteData::RewardedCountUpgCount, 1},
     "cap upgrade levels given by one watched advertisement", kNotNegative},
    {"RewardedSpeedUpgCount", RemoteData::IntKey{&RemoteData::RewardedSpeedUpgCount, 1},
     "speed upgrade levels given by one watched advertisement", kNotNegative},
    {"RewardedIncomeUpgCount", RemoteData::IntKey{&RemoteData::RewardedIncomeUpgCount, 1},
     "income upgrade levels given by one watched advertisement", kNotNegative},
    // The speed and income levels must have a cap: it keeps the knife and the price factor bounded.
    {"SpeedUpgLevelCap", RemoteData::IntKey{&RemoteData::SpeedUpgLevelCap, 30},
     "shown level at which the speed upgrade is complete", kLevelCap},
    {"IncomeUpgLevelCap", RemoteData::IntKey{&RemoteData::IncomeUpgLevelCap, 30},
     "shown level at which the income upgrade is complete", kLevelCap},
    {"InterstitialFrequencyAfterRewarded", RemoteData::IntKey{&RemoteData::InterstitialFrequencyAfterRewarded, 120},
     "seconds without an interstitial ad after a rewarded ad", kNotNegative},
    {"InterstitialFrequency", RemoteData::IntKey{&RemoteData::InterstitialFrequency, 120},
     "seconds between interstitial ads", kPeriod},
    {"InterstitialFirstTime", RemoteData::IntKey{&RemoteData::InterstitialFirstTime, 120},
     "seconds before the first interstitial ad", kNotNegative},
    {"RateUsTime", RemoteData::IntKey{&RemoteData::RateUsTime, 90},
     "seconds of play before the review prompt", kNotNegative},
    {"IsHapticOn", RemoteData::BoolKey{&RemoteData::IsHapticOn, true},
     "haptics switched on", kAny},
    {"IsDebugMode", RemoteData::BoolKey{&RemoteData::IsDebugMode, false},
     "in-game debug console switched on", kAny},
}};
} // namespace

std::span<const RemoteData::Key> RemoteData::Keys() { return kKeys; }
