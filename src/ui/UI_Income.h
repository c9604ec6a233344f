#pragma once
// The upgrade button for income per cut: each level raises what one cut pays, up to the configured cap.

#include "ui/UI_Purchasable.h"

class UI_Income : public UI_Purchasable {
protected:
    EconomyData* SetEconomyData() override;
    void UpgradeAction() override;
    int GetRewardedUpgCount() override;
    int GetLevelCap() override;
};
