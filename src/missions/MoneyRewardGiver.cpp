#include "missions/MoneyRewardGiver.h"

#include "economy/CoinManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void MoneyRewardGiver::Awake() { coinManager = engine::Engine::Current().FindFirst<CoinManager>(); }

void MoneyRewardGiver::GiveReward() {
    if (CoinManager* wallet = coinManager.Get()) wallet->TakeCoin(moneyRewardAmount);
    else engine::Log::Error("MoneyRewardGiver: no wallet; the reward is not paid");
}
