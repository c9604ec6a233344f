#pragma once
// The pop-up offer of one random boost for its own duration plus ExtendedRewardAdditionTime
// seconds (30 + 30 with the defaults). The boost is drawn from the game's random numbers every
// time the panel opens.

#include "boosts/PopupRewardable.h"
#include "platform/ui/Image.h"

class ExtendedRewarded : public PopupRewardable {
public:
    // Authored: the picture of the offered boost.
    engine::Ref<engine::Image> image;

    std::vector<const RewardedBehaviours*> Offered() const override;
    const RewardedBehaviours* PickedReward() const { return randomPickedReward.Get(); }

    void OpenPanel() override;
    void AdjustImages() override;
    // A boost that already runs (started while the panel was open) is left as it is: starting it
    // again would switch its effect on twice and off only once.
    void RewardedWatched() override;

private:
    engine::Ref<RewardedBehaviours> randomPickedReward;
};
