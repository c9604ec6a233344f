#pragma once
// The pop-up offer of two different boosts at once for one advertisement, each for its own full
// duration. The two are drawn from the game's random numbers every time the panel opens.

#include "boosts/PopupRewardable.h"
#include "platform/ui/Image.h"

class ComboRewarded : public PopupRewardable {
public:
    // Authored: at least two pictures, one per offered boost, in order.
    std::vector<engine::Ref<engine::Image>> comboImageList;

    std::vector<const RewardedBehaviours*> Offered() const override;

    void OpenPanel() override;
    void AdjustImages() override;
    // A boost that already runs (started while the panel was open) is left as it is: starting it
    // again would switch its effect on twice and off only once.
    void RewardedWatched() override;
    void Awake() override;

private:
    void ResetLists();
    void DrawOne();

    std::vector<engine::Ref<RewardedBehaviours>> randomRewardedList;
    std::vector<engine::Ref<RewardedBehaviours>> tempRewardedBehavioursList;
};
