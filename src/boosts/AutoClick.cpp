#include "boosts/AutoClick.h"

#include "core/RemoteData.h"

// Read at each use, so a changed remote value counts from the next run on.
int AutoClick::GetUnlockIndex() const { return RemoteData::AutoClickerUnlockIndex; }
float AutoClick::GetButtonDuration() const { return RemoteData::AutoClickerDuration; }

void AutoClick::GiveReward(float duration) {
    RewardedBehaviours::GiveReward(duration);
    if (PastaManager* board = effect.SwitchOn(pastaManager)) board->AutoClicker = true;
}

void AutoClick::EndReward() {
    RewardedBehaviours::EndReward();
    if (PastaManager* board = effect.SwitchOff()) board->AutoClicker = false;
    ActivateButton();
}
