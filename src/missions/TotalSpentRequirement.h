#pragma once
// A mission on the money spent today, against the remote value DailyMissionSpendMoneyRequirement
// ("1ac" by default). The wallet's day's spend starts at zero at every start of the game, so
// this mission has to be done within one run.

#include "missions/DailyProgressRequirement.h"
#include "platform/core/Object.h"

class CoinManager;

class TotalSpentRequirement : public DailyProgressRequirement {
public:
    // Found when created.
    engine::Ref<CoinManager> coinManager;

    void Awake() override;
    float GetCurrentProgress() override;
    // The target in the game's notation.
    std::string GetRequirementText() override;
    // The money the fill stands for over the target, both in the game's notation ("1.50ab/1AC").
    std::string GetProgressText(float fill) override;
};
