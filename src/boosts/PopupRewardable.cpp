#include "boosts/PopupRewardable.h"

#include "boosts/PopupRewardController.h"
#include "boosts/RewardedBehaviours.h"
#include "boosts/RewardedRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"

void PopupRewardable::Awake() {
    canvas = GetComponent<engine::Canvas>();
    engine::Engine& e = engine::Engine::Current();
    PRC = e.FindFirst<PopupRewardController>();
    for (RewardedBehaviours* boost : e.FindAll<RewardedBehaviours>()) rewardedBehavioursList.emplace_back(boost);
}

void PopupRewardable::OnEnable() {
    if (auto* b = getRewardButton.Get()) getSubscription = b->onClick.Subscribe([this] { GetReward(); });
    if (auto* b = closeButton.Get()) closeSubscription = b->onClick.Subscribe([this] { ClosePanel(); });
}

void PopupRewardable::OnDisable() {
    getSubscription.Reset();
    closeSubscription.Reset();
}

bool PopupRewardable::IsOpen() const {
    const engine::Canvas* c = canvas.Get();
    return c && c->isShown();
}

void PopupRewardable::OpenPanel() {
    SoundManager::Play(SoundEffect::OfferOpen);
    AdjustImages();
    if (auto* c = canvas.Get()) c->SetEnabled(true);
}

void PopupRewardable::ShowRewarded() {
    if (RewardedBehaviours::AdsSwitchedOffForTesting()) {
        RewardedWatched();
        return;
    }
    if (!AdManager::instance) {
        engine::Log::Warning("PopupRewardable: no advertising manager; the offer gives nothing");
        return;
    }
    RequestRewarded(*this, RewardedType::ComboRewarded);
}

void PopupRewardable::GetReward() {
    ShowRewarded();
    if (auto* c = canvas.Get()) c->SetEnabled(false);
    if (auto* controller = PRC.Get()) controller->StartTimer();
}

void PopupRewardable::ClosePanel() {
    if (auto* c = canvas.Get()) c->SetEnabled(false);
    if (auto* controller = PRC.Get()) controller->StartTimer();
}
