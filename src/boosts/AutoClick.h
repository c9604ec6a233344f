#pragma once
// The automatic-tapping boost: while it runs the board behaves as if the player kept tapping.
// Ready again as soon as a run ends.

#include "boosts/BoostedBoard.h"
#include "boosts/RewardedBehaviours.h"

class AutoClick : public RewardedBehaviours {
public:
    std::string GetClassDataKey() const override { return "AutoClick"; }
    int GetUnlockIndex() const override;
    float GetButtonDuration() const override;
    void GiveReward(float duration) override;
    void EndReward() override;

private:
    BoostedBoard effect;
};
