#pragma once
// "Use X boosts at once, three times": the task text shows the remote value
// DailyMissionSimultaneouslyPowerupRequirement itself (3 by default), while the bar divides the
// count by three times that value (9 by default).

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

#include <string>

class SimultaneousPowerupRequirement : public IntRequirement {
public:
    std::string GetRequirementText() override {
        return std::to_string(RemoteData::DailyMissionSimultaneouslyPowerupRequirement);
    }

protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionSimultaneouslyPowerupRequirement * 3; }
};
