#include "content/BoostLockedLook.h"

#include "boosts/RewardedBehaviours.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

#include <string>

namespace content {

void BoostLockedLook::Start() {
    // Remote values are in by the time the main scene starts.
    if (!caption || !boost) return;
    const int caps = boost->UnlockIndex();
    caption->text = std::to_string(caps) + (caps == 1 ? " cap" : " caps");
}

void BoostLockedLook::Update() {
    if (!boost || !look) return;
    const bool locked = !boost->IsUnlocked();
    if (look->activeSelf() != locked) look->SetActive(locked);
    const bool words = locked || (row && row->activeSelf());
    if (effectWords && effectWords->activeSelf() != words) effectWords->SetActive(words);
}

} // namespace content
