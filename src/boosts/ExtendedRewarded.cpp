#include "boosts/ExtendedRewarded.h"

#include "boosts/RewardedBehaviours.h"
#include "core/RemoteData.h"
#include "platform/core/Random.h"

void ExtendedRewarded::OpenPanel() {
    randomPickedReward.Reset();
    if (!rewardedBehavioursList.empty())
        randomPickedReward =
            rewardedBehavioursList[static_cast<std::size_t>(
                engine::Random::Shared().Range(0, static_cast<int>(rewardedBehavioursList.size())))];
    PopupRewardable::OpenPanel();
}

void ExtendedRewarded::AdjustImages() {
    engine::Image* picture = image.Get();
    const RewardedBehaviours* boost = randomPickedReward.Get();
    if (picture && boost) picture->sprite = boost->GetImage();
}

void ExtendedRewarded::RewardedWatched() {
    RewardedBehaviours* boost = randomPickedReward.Get();
    if (boost && !boost->IsRewardActive()) boost->RewardedWatched(RemoteData::ExtendedRewardAdditionTime);
}

std::vector<const RewardedBehaviours*> ExtendedRewarded::Offered() const {
    const RewardedBehaviours* boost = randomPickedReward.Get();
    if (!IsOpen() || !boost) return {};
    return {boost};
}
