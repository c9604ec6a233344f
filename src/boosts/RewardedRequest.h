#pragma once
// Asks the advertisement manager for a rewarded video on behalf of a scene component that
// implements IRewardedImplement. The callbacks hold a checked reference: a result that arrives
// after the component is gone (the game closing during a video) does nothing. False when there
// is no advertisement manager in this run or no video is available.

#include "platform/core/Object.h"
#include "services/AdManager.h"
#include "services/RewardedType.h"

template <class T> bool RequestRewarded(T& implementer, RewardedType type) {
    if (!AdManager::instance) return false;
    engine::Ref<T> self(&implementer);
    return AdManager::instance->ShowRewarded(
        [self] {
            if (T* t = self.Get()) t->RewardedWatched();
        },
        [self] {
            if (T* t = self.Get()) t->RewardedSkipped();
        },
        type);
}
