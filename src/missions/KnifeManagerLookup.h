#pragma once
// The board's knife manager as the knife and trail rewards see it: it belongs to the map on
// screen, so it is looked up when the reward is created and again at every custom awake (after
// each map load); the reward registers with the custom awake list while it is enabled. A claim
// made while no board is on screen (between the maps of a switch) is not lost: the choice is
// stored under the knife manager's key, and the next board loads it.

#include "frame/ICustomAwakeUser.h"
#include "missions/DailyRewardGiver.h"
#include "platform/core/Object.h"

class KnifeManager;

class KnifeManagerLookup : public DailyRewardGiver, public ICustomAwakeUser {
public:
    engine::Ref<KnifeManager> knifeManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CustomAwake() override;

protected:
    // The board's knife manager, looked up again if the last one has gone; null between maps.
    KnifeManager* CurrentKnifeManager();
    // Stores the choice as the knife manager would, for the next board to load.
    static void StoreForNextBoard(const char* key, int index);

private:
    void FindKnifeManager();
};
