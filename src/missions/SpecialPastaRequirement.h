#pragma once
// A mission on the count of special (golden) pieces cut today; the target is the remote value
// DailyMissionSpecialPastaRequirement.

#include "core/RemoteData.h"
#include "missions/IntRequirement.h"

class SpecialPastaRequirement : public IntRequirement {
protected:
    int GetCurrentRequirement() override { return RemoteData::DailyMissionSpecialPastaRequirement; }
};
