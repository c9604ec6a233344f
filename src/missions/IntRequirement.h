#pragma once
// A requirement on one of the day's counts, read straight from the preference store under the
// key its keyData names (the same asset the counting component writes under). The target is a
// remote value, read each time it is asked for, so a new configuration applies at once.

#include "missions/DailyProgressRequirement.h"

#include <cstdint>
#include <memory>
#include <string>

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

private:
    // The open mission's bar asks every frame; the store is read again only once it changed
    // (Prefs::Version) or the key did.
    mutable std::uint64_t readAtVersion_ = 0;
    mutable std::string readKey_;
    mutable int readCount_ = 0;
};
