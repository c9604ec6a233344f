#include "missions/IntRequirement.h"

#include "missions/MissionProgressKeyData.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

#include <algorithm>

int IntRequirement::StoredCount() const {
    if (!keyData || !engine::Services::prefs) return 0;
    // A count below 0 (a damaged store; its owner logs it) shows an empty bar, not a negative one.
    return std::max(engine::Services::prefs->GetInt(keyData->progressKey, 0), 0);
}

float IntRequirement::GetCurrentProgress() {
    return static_cast<float>(StoredCount()) / static_cast<float>(GetCurrentRequirement());
}

std::string IntRequirement::GetRequirementText() { return std::to_string(GetCurrentRequirement()); }
