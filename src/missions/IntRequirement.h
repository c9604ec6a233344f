#pragma once
// A requirement on one of the day's counts, read straight from the preference store under the
// key its keyData names (the same asset the counting component writes under). The target is a
// remote value, read each time it is asked for, so a new configuration applies at once.

#include "missions/DailyProgressRequirement.h"

#include <memory>

class MissionProgressKeyData;

class IntRequirement : public DailyProgressRequirement {
public:
    // --- authored ---
    std::shared_ptr<const MissionProgressKeyData> keyData;

    // The stored count (0 when absent) over the target. A target of 0 gives not-a-number for a
    // count of 0, which does not complete, and infinity for any count above, which does.
    float GetCurrentProgress() override;
    std::string GetRequirementText() override;
    std::string GetProgressText(float fill) override;

protected:
    virtual int GetCurrentRequirement() = 0;
    int StoredCount() const;
};
