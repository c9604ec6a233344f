#pragma once
// A knife reward: the board's knives change to the set knifeIndex (saved under "knifeKey" by the
// knife manager).

#include "missions/KnifeManagerLookup.h"

class KnifeRewardGiver : public KnifeManagerLookup {
public:
    // --- authored ---
    int knifeIndex = 0;

    void GiveReward() override;
};
