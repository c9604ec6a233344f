#pragma once
// A speed gift: the knife turns 0.01 revolutions per second faster. The change is to the remote
// value in memory only, so it is gone at the next start; a board takes it up when it is created
// (the next map load), where it reads the knife's speed.

#include "missions/DailyRewardGiver.h"

class SpeedBoostRewardGiver : public DailyRewardGiver {
public:
    static constexpr float kSpeedGift = 0.01f;

    void GiveReward() override;
};
