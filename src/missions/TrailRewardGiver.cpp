#include "missions/TrailRewardGiver.h"

#include "board/KnifeManager.h"
#include "platform/Log.h"

void TrailRewardGiver::GiveReward() {
    if (KnifeManager* knives = knifeManager.Get()) knives->ChangeTrail(knifeIndex);
    else engine::Log::Error("TrailRewardGiver: no board on screen; the trail is not changed");
}
