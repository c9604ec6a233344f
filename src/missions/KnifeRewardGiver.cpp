#include "missions/KnifeRewardGiver.h"

#include "board/KnifeManager.h"

void KnifeRewardGiver::GiveReward() {
    if (KnifeManager* knives = CurrentKnifeManager()) knives->ChangeKnifeSetIndex(knifeIndex);
    else StoreForNextBoard(KnifeManager::currentKnifeSetKey, knifeIndex);
}
