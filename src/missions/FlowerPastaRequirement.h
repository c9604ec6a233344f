#pragma once
// A mission on the count of flower pasta pieces cut today; the target is the remote value
// DailyMissionFlowerPastaRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class FlowerPastaRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionFlowerPastaRequirement; }
};
