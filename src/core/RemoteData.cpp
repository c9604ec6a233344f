#include "core/RemoteData.h"

#include "core/CalcUtils.h"
#include "platform/core/StaticResets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

int RemoteData::StartingIncome;
int RemoteData::IncomeUpgAmountForEachUpgrade;
int RemoteData::CountIncreaseBaseMoney;
int RemoteData::CountIncreaseMaxMoney;
int RemoteData::SpeedBoostBaseMoney;
int RemoteData::SpeedBoostMaxMoney;
int RemoteData::IncomeUpgBaseMoney;
int RemoteData::IncomeUpgMaxMoney;
std::vector<int> RemoteData::MoneyForNextLevel;
bool RemoteData::LevelsWithDifferentObjects;
int RemoteData::DailyMissionUnlockTime;
int RemoteData::DailyMissionSpiralPastaRequirement;
int RemoteData::DailyMissionUpgradeRequirement;
int RemoteData::DailyMissionSpecialPastaRequirement;
int RemoteData::DailyMissionPowerupRequirement;
int RemoteData::DailyMissionFlowerPastaRequirement;
int RemoteData::DailyMissionSimultaneouslyPowerupRequirement;
LargeNumber RemoteData::DailyMissionSpendMoneyRequirement;
float RemoteData::PopupRewardedReactivationTime;
float RemoteData::ExtendedRewardAdditionTime;
float RemoteData::KnifeRotationPerSecond;
float RemoteData::TapBoostSpeed;
float RemoteData::SpeedBoostAmountForEachUpgrade;
std::vector<LargeNumber> RemoteData::StartingIncomeArray_v1;
std::vector<LargeNumber> RemoteData::IncomeUpgAmountForEachUpgradeArray_v1;
std::vector<LargeNumber> RemoteData::CountIncreaseBaseMoneyArray_v1;
std::vector<LargeNumber> RemoteData::CountIncreaseMaxMoneyArray_v1;
float RemoteData::CountIncreasePowerCoef;
std::vector<LargeNumber> RemoteData::SpeedBoostBaseMoneyArray_v1;
std::vector<LargeNumber> RemoteData::SpeedBoostMaxMoneyArray_v1;
float RemoteData::SpeedBoostPowerCoef;
std::vector<LargeNumber> RemoteData::IncomeUpgBaseMoneyArray_v1;
std::vector<LargeNumber> RemoteData::IncomeUpgMaxMoneyArray_v1;
float RemoteData::IncomeUpgPowerCoef;
std::vector<LargeNumber> RemoteData::MoneyForNextLevelArray_v1;
int RemoteData::RingToUnlockNextLevelButton;
int RemoteData::AutoClickerUnlockIndex;
float RemoteData::AutoClickerDuration;
int RemoteData::DoubleIncomeUnlockIndex;
float RemoteData::DoubleIncomeDuration;
float RemoteData::DoubleIncomeReactivationTime;
float RemoteData::DoubleIncomeTemporaryTime;
int RemoteData::ColoredPastaUnlockIndex;
float RemoteData::ColoredPastaDuration;
int RemoteData::DoubleKnifeUnlockIndex;
float RemoteData::DoubleKnifeDuration;
int RemoteData::TransactionEventFrequencyInSeconds;
int RemoteData::UpgButtonsAdsEnableLevel;
int RemoteData::RewardedCountUpgCount;
int RemoteData::RewardedSpeedUpgCount;
int RemoteData::RewardedIncomeUpgCount;
int RemoteData::SpeedUpgLevelCap;
int RemoteData::IncomeUpgLevelCap;
int RemoteData::InterstitialFrequencyAfterRewarded;
int RemoteData::InterstitialFrequency;
int RemoteData::InterstitialFirstTime;
int RemoteData::RateUsTime;
bool RemoteData::IsHapticOn;
bool RemoteData::IsDebugMode;

namespace {
// Group letters as the notation reads them, position = power of 1000.
constexpr std::array<std::string_view, 12> kGroups = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad", "ae", "af", "ag"};

// The group's power of 1000, or -1 for letters the notation does not have. Remote values are
// parsed by the dozen at every start, so this avoids a string comparison per group.
int GroupIndex(std::string_view group) {
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        const std::string_view g = kGroups[i];
        if (g.size() == group.size() && (g.empty() || (g[0] == group[0] && (g.size() == 1 || g[1] == group[1]))))
            return static_cast<int>(i);
    }
    return -1;
}

// Whether c is one of the (at most three) letters of group.
bool IsIn(std::string_view group, char c) {
    for (char g : group) {
        if (g == c) return true;
    }
    return false;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void Fail(std::string_view text, std::string_view why) {
    std::string message = "\"";
    message.append(text).append("\" is not a number in the game's notation: ").append(why);
    throw std::invalid_argument(message);
}

// Reads a whole decimal number ("1.5", "-2", "+.5"); anything left over is a failure.
double ReadDecimal(std::string_view original, std::string_view number) {
    number = TrimWhite(number);
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && number.front() == '-') Fail(original, "two signs");
    }
    if (number.empty()) Fail(original, "no number");
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) Fail(original, "the number is out of range");
    if (error != std::errc() || end != number.data() + number.size()) Fail(original, "not a decimal number");
    return value;
}

// Why the letters of text are not a group: named as written, with the group meant when only
// the case is wrong ("AA" for "aa") and a word on exponents ("1e9"), which the notation lacks.
std::string UnknownGroup(std::string_view text) {
    std::string letters;
    for (char c : text)
        if (IsAsciiLetter(c)) letters += c;
    std::string why = "unknown group letters \"" + letters + "\" (K, M, B, T, then aa to ag";
    for (std::string_view g : kGroups) {
        const bool sameButCase = !g.empty() && g.size() == letters.size() &&
                                 std::equal(g.begin(), g.end(), letters.begin(), [](char a, char b) {
                                     return std::tolower(static_cast<unsigned char>(a)) ==
                                            std::tolower(static_cast<unsigned char>(b));
                                 });
        if (sameButCase) return why + "; write \"" + std::string(g) + "\")";
    }
    if (letters == "e" || letters == "E") return why + "; exponents are not read)";
    return why + ")";
}

template <class Fn>
void ForEachPiece(std::string_view text, Fn&& fn) {
    for (;;) {
        const std::size_t comma = text.find(',');
        fn(text.substr(0, comma));
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}
} // namespace

void RemoteData::ResetKey(const Key& key) {
    std::visit(
        [](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<Slot, NumberKey>)
                *slot.value = ConvertStringToLargeNumber(slot.defaultText);
            else if constexpr (std::is_same_v<Slot, NumberArrayKey>)
                *slot.value = ConvertStringToLargeNumberArray(slot.defaultText);
            else if constexpr (std::is_same_v<Slot, IntArrayKey>)
                *slot.value = ConvertStringToIntArray(slot.defaultText);
            else
                *slot.value = slot.defaultValue;
        },
        key.slot);
}

void RemoteData::ResetStatics() {
    for (const Key& key : Keys()) ResetKey(key);
}

LargeNumber RemoteData::ConvertStringToLargeNumber(std::string_view text) {
    // Group letters are at most two; more can only fail the lookup, so only three are kept.
    char letters[3];
    std::size_t letterCount = 0;
    bool hasSpace = false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) Fail(text, "only plain ASCII text is read");
        if (IsAsciiLetter(c) && letterCount < sizeof letters) letters[letterCount++] = c;
        hasSpace |= c == ' ';
    }
    // Spaces anywhere are ignored; texts without any (nearly all) are read in place.
    char number[64];
    std::string longNumber;
    std::string_view numberText = text;
    if (hasSpace) {
        char* out = number;
        if (text.size() > sizeof number) {
            longNumber.resize(text.size());
            out = longNumber.data();
        }
        std::size_t length = 0;
        for (char c : text) {
            if (c != ' ') out[length++] = c;
        }
        numberText = std::string_view(out, length);
    }
    const std::string_view group(letters, letterCount);

    if (group.empty()) {
        numberText = TrimWhite(numberText);
    } else {
        while (!numberText.empty() && IsIn(group, numberText.front())) numberText.remove_prefix(1);
        while (!numberText.empty() && IsIn(group, numberText.back())) numberText.remove_suffix(1);
    }
    const int groupIndex = GroupIndex(group);
    if (groupIndex < 0) Fail(text, UnknownGroup(text));
    return LargeNumber(ReadDecimal(text, numberText), 3 * static_cast<std::int64_t>(groupIndex));
}

std::vector<LargeNumber> RemoteData::ConvertStringToLargeNumberArray(std::string_view text) {
    std::vector<LargeNumber> values;
    ForEachPiece(text, [&](std::string_view piece) { values.push_back(ConvertStringToLargeNumber(piece)); });
    return values;
}

std::vector<int> RemoteData::ConvertStringToIntArray(std::string_view text) {
    std::vector<int> values;
    ForEachPiece(text, [&](std::string_view piece) {
        std::string_view digits = TrimWhite(piece);
        if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range) Fail(piece, "the integer is out of range");
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) Fail(piece, "not an integer");
        values.push_back(value);
    });
    return values;
}

std::string RemoteData::ConvertLargeNumberToString(const LargeNumber& value) {
    const bool negative = value < LargeNumber(0);
    const LargeNumber size = negative ? -value : value;
    // Below 10 the board shows two decimals; the file may write more.
    if (!value.IsFinite() || size < LargeNumber(10)) return value.ToGeneralString();
    std::string text = CalcUtils::FormatNumber(size);
    std::size_t letters = 0;
    while (letters < text.size() && IsAsciiLetter(text[text.size() - 1 - letters])) ++letters;
    if (letters == 2)
        for (std::size_t i = text.size() - 2; i < text.size(); ++i)
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return negative ? "-" + text : text;
}

namespace {
// The properties hold their defaults from program start, before anything reads them, and again
// at every fresh start in the same process.
const bool kDefaultsSet = (RemoteData::ResetStatics(), true);
const bool kResetRegistered = engine::StaticResets::Add(&RemoteData::ResetStatics);
} // namespace
