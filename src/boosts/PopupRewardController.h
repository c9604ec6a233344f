#pragma once
// Offers boosts on its own once every boost has been introduced: whenever no boost has run for
// a pause (PopupRewardedReactivationTime seconds), it opens the next pop-up panel in the turn
// given by the panels' `order` (the combo, then the extended offer, then the combo again...).
//
// The pause counts only in a started game, after every first-time panel has opened at least
// once, while no boost runs: any boost starting cancels it, and it starts afresh in full when a
// boost ends, a first-time panel closes, the level starts, or a pop-up panel is closed or taken.
//
// Lives in the main scene for the whole run, on an object with its own Timer. Build it after the
// boosts and all the panels: it gathers them once, when it is created.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

class FirstTimePanel;
class PopupRewardable;
class RewardedBehaviours;
class Timer;

class PopupRewardController : public engine::Component {
public:
    // Starts (or restarts) the pause, unless the game has not started, a boost has not yet been
    // introduced, or a boost runs.
    void StartTimer();

    // Pop-ups opened in this run of the game; not saved.
    int OrderCounter() const { return orderCounter; }
    const std::vector<engine::Ref<PopupRewardable>>& Panels() const { return popupRewardables; }
    bool IsCounting() const;
    float TimeLeft() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AllBoostsIntroduced() const;
    bool AnyBoostRunning() const;
    // The pause ran out: the next panel in turn opens.
    void OpenNextPopup();
    void OpenPopupNow();

    std::vector<engine::Ref<RewardedBehaviours>> rewardedBehavioursList;
    std::vector<engine::Ref<PopupRewardable>> popupRewardables;
    std::vector<engine::Ref<FirstTimePanel>> firstTimePanels;
    engine::Ref<Timer> timer;
    int orderCounter = 0;
    std::vector<engine::Subscription> subscriptions;
};
