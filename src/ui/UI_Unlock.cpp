/*
 * Feeds the purchase button base with the bound board's unlock prices and takes the level limit
 * from that board too, so without a board the limit is 0.
 */
#include "ui/UI_Unlock.h"

#include "board/PastaManager.h"
#include "economy/EconomyManager.h"
#include "core/RemoteData.h"

EconomyData* UI_Unlock::SetEconomyData() {
    EconomyManager* economy = BoardEconomy();
    return economy ? &economy->UnlockEconomyData() : nullptr;
}

void UI_Unlock::UpgradeAction() {
    if (PastaManager* board = Board()) board->UnlockCap();
}

int UI_Unlock::GetRewardedUpgCount() { return RemoteData::RewardedCountUpgCount; }

int UI_Unlock::GetLevelCap() {
    const PastaManager* board = Board();
    return board ? board->NumberOfCaps() : 0;
}
