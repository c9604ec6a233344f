#pragma once
// One upgrade's level on one map and the price of its next level: base x coefficient^level in
// single precision, capped at a ceiling. The level lives in the preference store under dataKey
// and is read when the object is made; the price is never stored. Owned by its EconomyManager.

#include "core/LargeNumber.h"

#include <string>

class EconomyData {
public:
    EconomyData(std::string dataKey, LargeNumber baseMoney, LargeNumber maxMoney, float powerCoefficient);

    int CurrentLevel() const { return currentLevel; }
    // Once a computed price has reached the ceiling, the ceiling is returned without computing
    // again; with a coefficient below 1 prices fall and that shortcut never applies.
    LargeNumber RequiredMoneyToNextLevel();
    // One level more, stored at once.
    void IncreaseLevel();
    // Keeps the level read from the store within 0 and highest, the last level a player can
    // reach, with one log line when it was outside: a damaged or edited store must not speed the
    // knife past what the board can hold. The store keeps what it holds; the next purchase
    // writes the level in force.
    void ClampLevel(int highest);

    const std::string& DataKey() const { return dataKey; }

private:
    const std::string dataKey;
    const LargeNumber baseMoney;
    const LargeNumber maxMoney;
    const float powerCoefficient;
    LargeNumber currentRequiredMoney;
    int currentLevel = 0;
};
