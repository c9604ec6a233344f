#pragma once
// A mission on the count of boosts watched today; the target is the remote value
// DailyMissionPowerupRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class PowerupRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionPowerupRequirement; }
};
