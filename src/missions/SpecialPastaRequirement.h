#pragma once
// The golden-pasta mission: today's golden pieces cut, against the day's target from the remote
// settings.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class SpecialPastaRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionSpecialPastaRequirement; }
};
