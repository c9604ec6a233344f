#pragma once
// A mission on the count of upgrade levels bought today; the target is the remote value
// DailyMissionUpgradeRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class UpgradeMissionRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionUpgradeRequirement; }
};
