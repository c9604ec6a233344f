#pragma once
// A trail reward: the knife's trail changes to trail knifeIndex and is saved ("trailKey").

#include "missions/KnifeManagerLookup.h"

class TrailRewardGiver : public KnifeManagerLookup {
public:
    // --- authored --- (the trail's index, named as the knife reward names its set)
    int knifeIndex = 0;

    void GiveReward() override;
};
