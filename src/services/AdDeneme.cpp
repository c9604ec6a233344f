#include "services/AdDeneme.h"

#include "services/AdManager.h"

void AdDeneme::Inter() {
    if (AdManager::instance) AdManager::instance->ShowInterstitial();
}

void AdDeneme::Rewarded() {
    if (AdManager::instance) AdManager::instance->ShowRewarded([] {}, [] {}, RewardedType::None);
}
