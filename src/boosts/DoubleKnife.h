#pragma once
// The second-blade boost: while it runs a second blade turns opposite the active knife. The
// knife itself doubles the income per cut and speeds the pasta while the blade is out. Ready
// again as soon as a run ends.

#include "boosts/BoostedBoard.h"
#include "boosts/RewardedBehaviours.h"

class Knife;

class DoubleKnife : public RewardedBehaviours {
public:
    std::string GetClassDataKey() const override { return "DK"; }
    int GetUnlockIndex() const override;
    float GetButtonDuration() const override;
    void GiveReward(float duration) override;
    void EndReward() override;

private:
    // The knife in use now: a ring opened during a run hands the blade on to the next knife.
    static Knife* ActiveKnifeOf(PastaManager& board);

    BoostedBoard effect;
};
