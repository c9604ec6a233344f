#include "boosts/DoubleKnife.h"

#include "board/Knife.h"
#include "board/KnifeManager.h"
#include "core/RemoteData.h"

int DoubleKnife::GetUnlockIndex() const { return RemoteData::DoubleKnifeUnlockIndex; }
float DoubleKnife::GetButtonDuration() const { return RemoteData::DoubleKnifeDuration; }

Knife* DoubleKnife::ActiveKnifeOf(PastaManager& board) {
    if (Knife* knife = board.ActiveKnife.Get()) return knife;
    KnifeManager* knives = board.Knives();
    return knives ? knives->ActiveKnife.Get() : nullptr;
}

void DoubleKnife::GiveReward(float duration) {
    RewardedBehaviours::GiveReward(duration);
    if (PastaManager* board = effect.SwitchOn(pastaManager))
        if (Knife* knife = ActiveKnifeOf(*board)) knife->OpenSecondKnife();
}

void DoubleKnife::EndReward() {
    RewardedBehaviours::EndReward();
    if (PastaManager* board = effect.SwitchOff())
        if (Knife* knife = ActiveKnifeOf(*board)) knife->CloseSecondKnife();
    ActivateButton();
}
