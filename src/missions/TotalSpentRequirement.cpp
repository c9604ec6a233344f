#include "missions/TotalSpentRequirement.h"

#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "core/RemoteData.h"
#include "platform/core/Engine.h"

#include <algorithm>

void TotalSpentRequirement::Awake() { coinManager = engine::Engine::Current().FindFirst<CoinManager>(); }

float TotalSpentRequirement::GetCurrentProgress() {
    const CoinManager* wallet = coinManager.Get();
    if (!wallet) return 0;
    return static_cast<float>((wallet->DailyTotalSpend() / RemoteData::DailyMissionSpendMoneyRequirement).ToDouble());
}

std::string TotalSpentRequirement::GetRequirementText() {
    return CalcUtils::FormatNumber(RemoteData::DailyMissionSpendMoneyRequirement);
}

std::string TotalSpentRequirement::GetProgressText(float fill) {
    const LargeNumber& target = RemoteData::DailyMissionSpendMoneyRequirement;
    const double part = fill > 0 ? std::min(static_cast<double>(fill), 1.0) : 0.0;
    // Nothing spent reads "0", not the wallet's "0.00".
    const std::string spent = part > 0 ? CalcUtils::FormatNumber(target * LargeNumber(part)) : "0";
    return spent + "/" + CalcUtils::FormatNumber(target);
}
