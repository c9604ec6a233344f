#pragma once
// The upgrade button for more caps: one cap more per level, complete when every cap position of the map holds a cap.

#include "ui/UI_Purchasable.h"

class UI_Unlock : public UI_Purchasable {
protected:
    EconomyData* SetEconomyData() override;
    void UpgradeAction() override;
    int GetRewardedUpgCount() override;
    int GetLevelCap() override;
};
