#pragma once
// The board's knife manager as the knife and trail rewards see it: it belongs to the map on
// screen, so it is looked up when the reward is created and again at every custom awake (after
// each map load); the reward registers with the custom awake list while it is enabled.

#include "frame/ICustomAwakeUser.h"
#include "missions/DailyRewardGiver.h"
#include "platform/Object.h"

class KnifeManager;

class KnifeManagerLookup : public DailyRewardGiver, public ICustomAwakeUser {
public:
    engine::Ref<KnifeManager> knifeManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CustomAwake() override;

private:
    void FindKnifeManager();
};
