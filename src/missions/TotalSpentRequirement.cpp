#include "missions/TotalSpentRequirement.h"

#include "economy/CalcUtils.h"
#include "economy/CoinManager.h"
#include "economy/RemoteData.h"
#include "platform/Engine.h"

void TotalSpentRequirement::Awake() { coinManager = engine::Engine::Current().FindFirst<CoinManager>(); }

float TotalSpentRequirement::GetCurrentProgress() {
    const CoinManager* wallet = coinManager.Get();
    if (!wallet) return 0;
    return static_cast<float>((wallet->DailyTotalSpend() / RemoteData::DailyMissionSpendMoneyRequirement).ToDouble());
}

std::string TotalSpentRequirement::GetRequirementText() {
    return CalcUtils::FormatNumber(RemoteData::DailyMissionSpendMoneyRequirement);
}
