#include "missions/IntRequirement.h"

#include "services/MissionProgressKeyData.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <algorithm>
#include <cmath>

int IntRequirement::StoredCount() const {
    const engine::Prefs* prefs = engine::Services::prefs;
    if (!keyData || !prefs) return 0;
    if (prefs->Version() != readAtVersion_ || keyData->progressKey != readKey_) {
        // A count below 0 (a damaged store; its owner logs it) shows an empty bar, not a negative one.
        readCount_ = std::max(prefs->GetInt(keyData->progressKey, 0), 0);
        readAtVersion_ = prefs->Version();
        readKey_ = keyData->progressKey;
    }
    return readCount_;
}

float IntRequirement::GetCurrentProgress() {
    return static_cast<float>(StoredCount()) / static_cast<float>(GetCurrentRequirement());
}

std::string IntRequirement::GetRequirementText() { return std::to_string(GetCurrentRequirement()); }

std::string IntRequirement::GetProgressText(float fill) {
    const int target = std::max(GetCurrentRequirement(), 0);
    // The fill is the count over the target, so the count comes back whole. An empty fill, one
    // that is not a number, and any fill of a target of 0 read as nothing done.
    if (!(fill > 0) || target == 0) return "0/" + std::to_string(target);
    const int shown = fill >= 1 ? target : static_cast<int>(std::round(static_cast<double>(fill) * target));
    return std::to_string(shown) + "/" + std::to_string(target);
}
