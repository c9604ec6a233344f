#include "boosts/ComboRewarded.h"

#include "boosts/RewardedBehaviours.h"
#include "platform/core/Random.h"

namespace {
constexpr int kBoostsOffered = 2;
}

void ComboRewarded::Awake() {
    PopupRewardable::Awake();
    tempRewardedBehavioursList = rewardedBehavioursList;
}

void ComboRewarded::ResetLists() {
    tempRewardedBehavioursList = rewardedBehavioursList;
    randomRewardedList.clear();
}

// Taken out of the boosts not yet drawn, so one panel never offers a boost twice.
void ComboRewarded::DrawOne() {
    if (tempRewardedBehavioursList.empty()) return;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(tempRewardedBehavioursList.size()));
    const auto at = tempRewardedBehavioursList.begin() + index;
    randomRewardedList.push_back(*at);
    tempRewardedBehavioursList.erase(at);
}

void ComboRewarded::OpenPanel() {
    ResetLists();
    for (int i = 0; i < kBoostsOffered; ++i) DrawOne();
    PopupRewardable::OpenPanel();
}

void ComboRewarded::AdjustImages() {
    for (std::size_t i = 0; i < randomRewardedList.size() && i < comboImageList.size(); ++i) {
        engine::Image* picture = comboImageList[i].Get();
        const RewardedBehaviours* boost = randomRewardedList[i].Get();
        if (picture && boost) picture->sprite = boost->GetImage();
    }
}

void ComboRewarded::RewardedWatched() {
    // Copied first: a boost's start runs listeners that may open or redraw panels.
    const auto drawn = randomRewardedList;
    for (const auto& ref : drawn)
        if (RewardedBehaviours* boost = ref.Get(); boost && !boost->IsRewardActive()) boost->RewardedWatched();
}

std::vector<const RewardedBehaviours*> ComboRewarded::Offered() const {
    std::vector<const RewardedBehaviours*> out;
    if (!IsOpen()) return out;
    for (const auto& ref : randomRewardedList)
        if (const RewardedBehaviours* boost = ref.Get()) out.push_back(boost);
    return out;
}
