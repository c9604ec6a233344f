#pragma once
// Shows a boost once the board has enough caps. A boost stays hidden until the map on screen
// has at least the boost's unlock index of caps open; from then on it is unlocked for good,
// remembered under "FirstTime" + its data key (the mark of a boost already introduced), so a
// later map with fewer caps keeps it. Until an introduction panel takes this job over, this is
// all that unlocks the boosts; the panel reads the same mark and finds the boost introduced.
//
// One per boost, on an object that stays active (the boost's button row does not).

#include "frame/ICustomAwakeUser.h"
#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

class PastaManager;
class RewardedBehaviours;

class BoostUnlock : public engine::Component, public ICustomAwakeUser {
public:
    static constexpr const char* firstTimePrefix = "FirstTime";

    // Authored: the boost to unlock.
    engine::Ref<RewardedBehaviours> boost;

    bool Unlocked() const { return unlocked; }
    std::string FirstTimeKey() const;

    void CustomAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The count is checked every frame: a board's last cap raises no unlock event, and a lowered
    // remote index counts at once.
    void Update() override;

private:
    void Unlock();

    engine::Ref<PastaManager> pastaManager;
    bool unlocked = false;
    bool started = false;
};
