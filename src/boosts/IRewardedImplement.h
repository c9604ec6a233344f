#pragma once
// What every object that asks for a rewarded advertisement offers the advertising manager: the
// boosts, the pop-up offers, the offline-earnings panel and the upgrade buttons. The manager
// calls back exactly one of the first two, or neither when no advertisement was available.

class IRewardedImplement {
public:
    virtual ~IRewardedImplement() = default;

    // The advertisement was watched to the end: give the reward.
    virtual void RewardedWatched() = 0;
    // The advertisement was skipped: give nothing.
    virtual void RewardedSkipped() = 0;
    // Asks for the advertisement.
    virtual void ShowRewarded() = 0;
};
