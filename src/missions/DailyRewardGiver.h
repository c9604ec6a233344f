#pragma once
// The reward half of a mission row: pays the reward once, when the row is claimed. It sits on the
// row's own object beside the requirement.

#include "platform/core/Component.h"

class DailyRewardGiver : public engine::Component {
public:
    virtual void GiveReward() = 0;
};
