#include "missions/TrailRewardGiver.h"

#include "board/KnifeManager.h"

void TrailRewardGiver::GiveReward() {
    if (KnifeManager* knives = CurrentKnifeManager()) knives->ChangeTrail(knifeIndex);
    else StoreForNextBoard(KnifeManager::currentTrailSetKey, knifeIndex);
}
