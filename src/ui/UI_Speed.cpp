/*
 * Feeds the purchase button base with the bound board's speed prices and RemoteData's two limits;
 * without a board the price data is null and an upgrade does nothing.
 */
#include "ui/UI_Speed.h"

#include "board/PastaManager.h"
#include "economy/EconomyManager.h"
#include "core/RemoteData.h"

EconomyData* UI_Speed::SetEconomyData() {
    EconomyManager* economy = BoardEconomy();
    return economy ? &economy->SpeedEconomyData() : nullptr;
}

void UI_Speed::UpgradeAction() {
    if (PastaManager* board = Board()) board->IncreaseSpeed();
}

int UI_Speed::GetRewardedUpgCount() { return RemoteData::RewardedSpeedUpgCount; }

int UI_Speed::GetLevelCap() { return RemoteData::SpeedUpgLevelCap; }
