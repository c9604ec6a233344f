#include "missions/IntRequirement.h"

#include "missions/MissionProgressKeyData.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

int IntRequirement::StoredCount() const {
    if (!keyData || !engine::Services::prefs) return 0;
    return engine::Services::prefs->GetInt(keyData->progressKey, 0);
}

float IntRequirement::GetCurrentProgress() {
    return static_cast<float>(StoredCount()) / static_cast<float>(GetCurrentRequirement());
}

std::string IntRequirement::GetRequirementText() { return std::to_string(GetCurrentRequirement()); }
