/*
 * Tracks one upgrade's level and works out the price of the next. The constructor reads the level
 * from the store, ClampLevel can then limit it in memory, and IncreaseLevel writes it back; the
 * price follows from the level at each request until it reaches the ceiling.
 */
#include "economy/EconomyData.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

EconomyData::EconomyData(std::string key, LargeNumber base, LargeNumber max, float coefficient)
    : dataKey(std::move(key)), baseMoney(base), maxMoney(max), powerCoefficient(coefficient) {
    currentLevel = engine::Services::prefs->GetInt(dataKey, 0);
}

LargeNumber EconomyData::RequiredMoneyToNextLevel() {
    if (currentRequiredMoney >= maxMoney) return maxMoney;
    // Single precision on purpose: the published prices are those of a float power.
    const float factor = std::pow(powerCoefficient, static_cast<float>(currentLevel));
    // Base 100 with coefficient 1.5 at level 2 gives 100 x 2.25 = 225, or the ceiling if that is
    // lower.
    const LargeNumber price = LargeNumber::Min(baseMoney * LargeNumber(factor), maxMoney);
    currentRequiredMoney = price;
    return price;
}

void EconomyData::IncreaseLevel() {
    ++currentLevel;
    engine::Services::prefs->SetInt(dataKey, currentLevel);
}

void EconomyData::ClampLevel(int highest) {
    // std::clamp needs its upper bound at or above its lower one, so a negative highest counts as
    // 0.
    highest = std::max(highest, 0);
    if (currentLevel >= 0 && currentLevel <= highest) return;
    const int stored = currentLevel;
    currentLevel = std::clamp(currentLevel, 0, highest);
    engine::Log::Warning("\"" + dataKey + "\" holds level " + std::to_string(stored) + ", outside 0 to " +
                         std::to_string(highest) + " (the highest a player can reach here); it is read as " +
                         std::to_string(currentLevel));
}
