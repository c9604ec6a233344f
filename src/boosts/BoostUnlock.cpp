#include "boosts/BoostUnlock.h"

#include "board/PastaManager.h"
#include "boosts/RewardedBehaviours.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

std::string BoostUnlock::FirstTimeKey() const {
    const RewardedBehaviours* b = boost.Get();
    return b ? firstTimePrefix + b->GetClassDataKey() : std::string();
}

void BoostUnlock::OnEnable() { ICustomAwakeUser::SubscribeToList(this); }
void BoostUnlock::OnDisable() { ICustomAwakeUser::UnsubscribeFromList(this); }

void BoostUnlock::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void BoostUnlock::Start() {
    RewardedBehaviours* b = boost.Get();
    if (!b) return;
    started = true;
    auto* prefs = engine::Services::prefs;
    if (prefs && prefs->HasKey(FirstTimeKey())) {
        unlocked = true;
        b->UnlockRewardableParent(true);
    } else {
        b->UnlockRewardableParent(false);
    }
}

void BoostUnlock::Update() {
    if (unlocked || !started) return;
    const PastaManager* board = pastaManager.Get();
    const RewardedBehaviours* b = boost.Get();
    if (board && b && board->PastaCount() >= b->GetUnlockIndex()) Unlock();
}

void BoostUnlock::Unlock() {
    unlocked = true;
    if (auto* prefs = engine::Services::prefs) prefs->SetInt(FirstTimeKey(), 1);
    if (RewardedBehaviours* b = boost.Get()) b->UnlockRewardableParent(true);
}
