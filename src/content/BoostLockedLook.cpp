#include "content/BoostLockedLook.h"

#include "boosts/RewardedBehaviours.h"
#include "frame/Strings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace content {

void BoostLockedLook::Start() {
    // Remote values are in by the time the main scene starts.
    if (!caption || !boost) return;
    const int caps = boost->UnlockIndex();
    caption->text = Mirel::UI::Strings::Format(caps == 1 ? "{0} cap" : "{0} caps", {std::to_string(caps)});
}

// Each handle is checked once: every check of a handle reads its target's life token.
void BoostLockedLook::Update() {
    const RewardedBehaviours* shownBoost = boost.Get();
    engine::GameObject* card = look.Get();
    if (!shownBoost || !card) return;
    const bool locked = !shownBoost->IsUnlocked();
    if (card->activeSelf() != locked) card->SetActive(locked);
    bool words = locked;
    if (!words)
        if (const engine::GameObject* buttons = row.Get()) words = buttons->activeSelf();
    engine::GameObject* wordsObject = effectWords.Get();
    if (wordsObject && wordsObject->activeSelf() != words) wordsObject->SetActive(words);
}

} // namespace content
