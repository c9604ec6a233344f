#include "missions/MoneyRewardGiver.h"

#include "economy/CoinManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void MoneyRewardGiver::Awake() { coinManager = engine::Engine::Current().FindFirst<CoinManager>(); }

void MoneyRewardGiver::GiveReward() {
    if (CoinManager* wallet = coinManager.Get()) wallet->TakeCoin(moneyRewardAmount);
    else engine::Log::Error("MoneyRewardGiver: no wallet; the reward is not paid");
}
