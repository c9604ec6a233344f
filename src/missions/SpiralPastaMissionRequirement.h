#pragma once
// A mission on the count of spiral pasta pieces cut today; the target is the remote value
// DailyMissionSpiralPastaRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class SpiralPastaMissionRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionSpiralPastaRequirement; }
};
