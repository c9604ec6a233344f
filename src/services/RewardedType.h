#pragma once
// What a rewarded advertisement pays for; the tag of every rewarded request and the middle of
// its analytics event names ("rw_AutoClick_click").

#include <cstdint>
#include <string_view>

enum class RewardedType : std::int32_t {
    None = 0,
    Count = 1,
    Income = 2,
    Speed = 3,
    DoubleKnife = 4,
    AutoClick = 5,
    SpecialPasta = 6,
    DoubleIncome = 7,
    OfflineEarning = 8,
    ComboRewarded = 9,
};

constexpr std::string_view RewardedTypeName(RewardedType type) {
    switch (type) {
    case RewardedType::None: return "None";
    case RewardedType::Count: return "Count";
    case RewardedType::Income: return "Income";
    case RewardedType::Speed: return "Speed";
    case RewardedType::DoubleKnife: return "DoubleKnife";
    case RewardedType::AutoClick: return "AutoClick";
    case RewardedType::SpecialPasta: return "SpecialPasta";
    case RewardedType::DoubleIncome: return "DoubleIncome";
    case RewardedType::OfflineEarning: return "OfflineEarning";
    case RewardedType::ComboRewarded: return "ComboRewarded";
    }
    return "None";
}
