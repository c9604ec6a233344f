#pragma once
// Today's golden pieces cut, counted against the served target
// DailyMissionSpecialPastaRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class SpecialPastaRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionSpecialPastaRequirement; }
};
