/*
 * Supplies the shared purchase button with the income upgrade: its price data, the board call that
 * raises income, and the remote values for levels per ad and for the cap.
 */
#include "ui/UI_Income.h"

#include "board/PastaManager.h"
#include "economy/EconomyManager.h"
#include "core/RemoteData.h"

EconomyData* UI_Income::SetEconomyData() {
    EconomyManager* economy = BoardEconomy();
    return economy ? &economy->IncomeEconomyData() : nullptr;
}

void UI_Income::UpgradeAction() {
    if (PastaManager* board = Board()) board->IncreaseIncome();
}

int UI_Income::GetRewardedUpgCount() { return RemoteData::RewardedIncomeUpgCount; }

int UI_Income::GetLevelCap() { return RemoteData::IncomeUpgLevelCap; }
