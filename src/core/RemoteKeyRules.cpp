#include "core/RemoteKeyRules.h"

#include "core/RemoteData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace {
using Kind = RemoteValueKind;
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

// Same order as RemoteData::Keys(); the test of this table holds the two together.
constexpr std::array<RemoteKeyRule, 59> kRules = {{
    {"StartingIncome", Kind::Int, "income per cut at the start (the per-map array is read instead)", kAny},
    {"IncomeUpgAmountForEachUpgrade", Kind::Int, "income added per level (the per-map array is read instead)", kAny},
    {"CountIncreaseBaseMoney", Kind::Int, "first price of the cap upgrade (the per-map array is read instead)", kAny},
    {"CountIncreaseMaxMoney", Kind::Int, "price ceiling of the cap upgrade (the per-map array is read instead)", kAny},
    {"SpeedBoostBaseMoney", Kind::Int, "first price of the speed upgrade (the per-map array is read instead)", kAny},
    {"SpeedBoostMaxMoney", Kind::Int, "price ceiling of the speed upgrade (the per-map array is read instead)", kAny},
    {"IncomeUpgBaseMoney", Kind::Int, "first price of the income upgrade (the per-map array is read instead)", kAny},
    {"IncomeUpgMaxMoney", Kind::Int, "price ceiling of the income upgrade (the per-map array is read instead)", kAny},
    {"MoneyForNextLevel", Kind::IntArray, "price of the next map (the per-map array is read instead)", kAny},
    {"LevelsWithDifferentObjects", Kind::Bool, "which scenes count as maps", kAny},
    {"DailyMissionUnlockTime", Kind::Int, "seconds after start before the daily mission board opens", kNotNegative},
    {"DailyMissionSpiralPastaRequirement", Kind::Int, "spiral pasta cuts to collect", kTarget},
    {"DailyMissionUpgradeRequirement", Kind::Int, "upgrades to buy in a day", kTarget},
    {"DailyMissionSpecialPastaRequirement", Kind::Int, "special pasta cuts to collect", kTarget},
    {"DailyMissionPowerupRequirement", Kind::Int, "boosts to use", kTarget},
    {"DailyMissionFlowerPastaRequirement", Kind::Int, "flower pasta cuts to collect", kTarget},
    {"DailyMissionSimultaneouslyPowerupRequirement", Kind::Int, "boosts shown in the text; the target is three times it", kSimultaneous},
    {"DailyMissionSpendMoneyRequirement", Kind::Number, "money to spend in a day", kAboveZero},
    {"PopupRewardedReactivationTime", Kind::Float, "seconds before the pop-up reward offer comes back", kNotNegative},
    {"ExtendedRewardAdditionTime", Kind::Float, "seconds added to a boost by the extended reward", kNotNegative},
    // The pieces out grow with the knife's turns a second: on the late board at the top speed
    // level with auto-tap and the second knife, some 2000 per base turn a second. The three
    // highs keep that within the pools' ceiling (PastaPool::kInstanceCeiling), with room left
    // for the speed mission's gifts; past it cuts make no piece and pay nothing while the
    // income shown still counts them.
    {"KnifeRotationPerSecond", Kind::Float, "base knife turns per second", {0, false, 2.5}},
    {"TapBoostSpeed", Kind::Float, "speed factor added by a tap", {0, true, 200}},
    {"SpeedBoostAmountForEachUpgrade", Kind::Float, "speed factor added per speed level", {0, true, 7}},
    {"StartingIncomeArray_v1", Kind::NumberArray, "income per cut at the start of each map", kNotNegative},
    {"IncomeUpgAmountForEachUpgradeArray_v1", Kind::NumberArray, "income per cut added by each income level, per map", kNotNegative},
    {"CountIncreaseBaseMoneyArray_v1", Kind::NumberArray, "first price of the cap upgrade, per map", kNotNegative},
    {"CountIncreaseMaxMoneyArray_v1", Kind::NumberArray, "price ceiling of the cap upgrade, per map", kNotNegative},
    // A growth factor below 1 is allowed: prices then fall with the level.
    {"CountIncreasePowerCoef", Kind::Float, "price growth factor per level of the cap upgrade", kAboveZero},
    {"SpeedBoostBaseMoneyArray_v1", Kind::NumberArray, "first price of the speed upgrade, per map", kNotNegative},
    {"SpeedBoostMaxMoneyArray_v1", Kind::NumberArray, "price ceiling of the speed upgrade, per map", kNotNegative},
    {"SpeedBoostPowerCoef", Kind::Float, "price growth factor of the speed upgrade", kAboveZero},
    {"IncomeUpgBaseMoneyArray_v1", Kind::NumberArray, "first price of the income upgrade, per map", kNotNegative},
    {"IncomeUpgMaxMoneyArray_v1", Kind::NumberArray, "price ceiling of the income upgrade, per map", kNotNegative},
    {"IncomeUpgPowerCoef", Kind::Float, "price growth factor of the income upgrade", kAboveZero},
    {"MoneyForNextLevelArray_v1", Kind::NumberArray, "price of the next map, entry i paid on map i", kNotNegative},
    {"RingToUnlockNextLevelButton", Kind::Int, "ring number from which map 0 offers the next map", kNotNegative},
    {"AutoClickerUnlockIndex", Kind::Int, "caps unlocked when the auto-tap boost is first offered", kNotNegative},
    {"AutoClickerDuration", Kind::Float, "seconds of auto-tap per reward", kNotNegative},
    {"DoubleIncomeUnlockIndex", Kind::Int, "caps unlocked when the double-income boost is first offered", kNotNegative},
    {"DoubleIncomeDuration", Kind::Float, "seconds of double income per reward", kNotNegative},
    {"DoubleIncomeReactivationTime", Kind::Float, "seconds before the double-income offer comes back", kNotNegative},
    {"DoubleIncomeTemporaryTime", Kind::Float, "seconds the double-income offer stays up", kNotNegative},
    {"ColoredPastaUnlockIndex", Kind::Int, "caps unlocked when the coloured pasta boost is first offered", kNotNegative},
    {"ColoredPastaDuration", Kind::Float, "seconds of coloured pasta per reward", kNotNegative},
    {"DoubleKnifeUnlockIndex", Kind::Int, "caps unlocked when the second-knife boost is first offered", kNotNegative},
    {"DoubleKnifeDuration", Kind::Float, "seconds of the second knife per reward", kNotNegative},
    {"TransactionEventFrequencyInSeconds", Kind::Int, "period of the coin transaction event in seconds", kPeriod},
    {"UpgButtonsAdsEnableLevel", Kind::Int, "level from which an unaffordable upgrade offers an advertisement", kNotNegative},
    // 0 is allowed: a watched advertisement then gives no level, as the buttons expect.
    {"RewardedCountUpgCount", Kind::Int, "cap upgrade levels given by one watched advertisement", kNotNegative},
    {"RewardedSpeedUpgCount", Kind::Int, "speed upgrade levels given by one watched advertisement", kNotNegative},
    {"RewardedIncomeUpgCount", Kind::Int, "income upgrade levels given by one watched advertisement", kNotNegative},
    // The speed and income levels must have a cap: it keeps the knife and the price factor bounded.
    {"SpeedUpgLevelCap", Kind::Int, "shown level at which the speed upgrade is complete", kLevelCap},
    {"IncomeUpgLevelCap", Kind::Int, "shown level at which the income upgrade is complete", kLevelCap},
    {"InterstitialFrequencyAfterRewarded", Kind::Int, "seconds without an interstitial ad after a rewarded ad", kNotNegative},
    {"InterstitialFrequency", Kind::Int, "seconds between interstitial ads", kPeriod},
    {"InterstitialFirstTime", Kind::Int, "seconds before the first interstitial ad", kNotNegative},
    {"RateUsTime", Kind::Int, "seconds of play before the review prompt", kNotNegative},
    {"IsHapticOn", Kind::Bool, "haptics switched on", kAny},
    {"IsDebugMode", Kind::Bool, "in-game debug console switched on", kAny},
}};

std::string ShowBound(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string RangeText(const RemoteRange& r) {
    const bool hasLow = std::isfinite(r.low), hasHigh = std::isfinite(r.high);
    if (hasLow && r.low == 0 && r.lowAllowed && !hasHigh) return "not negative";
    std::string text;
    if (hasLow) text = (r.lowAllowed ? "at least " : "above ") + ShowBound(r.low);
    if (hasHigh) text += (text.empty() ? "" : " and ") + std::string("at most ") + ShowBound(r.high);
    return text;
}

bool InRange(double v, const RemoteRange& r) {
    if (!std::isfinite(v)) return false;
    if (r.lowAllowed ? v < r.low : v <= r.low) return false;
    return v <= r.high;
}

bool InRange(const LargeNumber& v, const RemoteRange& r) {
    if (!v.IsFinite()) return false;
    if (std::isfinite(r.low)) {
        const LargeNumber low(r.low);
        if (r.lowAllowed ? v < low : v <= low) return false;
    }
    return !std::isfinite(r.high) || v <= LargeNumber(r.high);
}

std::string_view KindName(Kind kind) {
    switch (kind) {
    case Kind::Int: return "a whole number";
    case Kind::Float: return "a finite number";
    case Kind::Bool: return "true or false";
    case Kind::Number: return "a finite amount of money";
    case Kind::NumberArray: return "every entry a finite amount of money";
    case Kind::IntArray: return "every entry a whole number";
    }
    return "";
}

std::size_t KindIndex(Kind kind) {
    switch (kind) {
    case Kind::Int: return 0;
    case Kind::Float: return 1;
    case Kind::Bool: return 2;
    case Kind::Number: return 3;
    case Kind::NumberArray: return 4;
    case Kind::IntArray: return 5;
    }
    return 0;
}

template <class Entry>
std::optional<std::size_t> FirstOutside(const std::vector<Entry>& entries, const RemoteRange& r) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if constexpr (std::is_same_v<Entry, int>) {
            if (!InRange(static_cast<double>(entries[i]), r)) return i;
        } else if (!InRange(entries[i], r)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string EntryText(const LargeNumber& v) { return RemoteData::ConvertLargeNumberToString(v); }
std::string EntryText(int v) { return std::to_string(v); }
} // namespace

std::string RemoteKeyRule::Rule() const {
    const std::string range = kind == Kind::Bool ? std::string() : RangeText(this->range);
    return std::string(KindName(kind)) + (range.empty() ? "" : ", " + range);
}

std::optional<std::string> RemoteKeyRule::Check(const RemoteValue& value) const {
    if (value.index() != KindIndex(kind)) return Rule();
    return std::visit(
        [this](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float>) {
                if (InRange(static_cast<double>(v), range)) return std::nullopt;
                return Rule();
            } else if constexpr (std::is_same_v<V, LargeNumber>) {
                if (InRange(v, range)) return std::nullopt;
                return Rule();
            } else {
                const auto outside = FirstOutside(v, range);
                if (!outside) return std::nullopt;
                return Rule() + "; entry " + std::to_string(*outside) + " is " + EntryText(v[*outside]);
            }
        },
        value);
}

std::span<const RemoteKeyRule> RemoteKeyRules::All() { return kRules; }

const RemoteKeyRule* RemoteKeyRules::Find(std::string_view key) {
    const auto it = std::find_if(kRules.begin(), kRules.end(), [key](const RemoteKeyRule& r) { return r.key == key; });
    return it == kRules.end() ? nullptr : &*it;
}
