#pragma once
// A money reward: the amount goes into the wallet. The amount the row shows (its UI_MissionData)
// is authored separately; the mission content sets both from one value so that they agree.

#include "core/LargeNumber.h"
#include "missions/DailyRewardGiver.h"
#include "platform/core/Object.h"

class CoinManager;

class MoneyRewardGiver : public DailyRewardGiver {
public:
    // --- authored ---
    LargeNumber moneyRewardAmount;
    // Found when created.
    engine::Ref<CoinManager> coinManager;

    void Awake() override;
    void GiveReward() override;
};
