#pragma once
// The upgrade button for knife speed: each level turns the knife faster, up to the configured cap.

#include "ui/UI_Purchasable.h"

class UI_Speed : public UI_Purchasable {
protected:
    EconomyData* SetEconomyData() override;
    void UpgradeAction() override;
    int GetRewardedUpgCount() override;
    int GetLevelCap() override;
};
