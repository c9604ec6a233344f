#include "missions/KnifeRewardGiver.h"

#include "board/KnifeManager.h"
#include "platform/Log.h"

void KnifeRewardGiver::GiveReward() {
    if (KnifeManager* knives = knifeManager.Get()) knives->ChangeKnifeSetIndex(knifeIndex);
    else engine::Log::Error("KnifeRewardGiver: no board on screen; the knife set is not changed");
}
