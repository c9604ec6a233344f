#pragma once
// The base of the two pop-up offers (two boosts at once, or one boost with extra time): a panel
// with a button that takes the offer for one advertisement and one that declines it. Only the
// pop-up controller opens a panel; what it offers is drawn anew each time it opens. Taking or
// declining closes the panel at once and starts the controller's pause again; a watched
// advertisement then starts the boosts, which cancels the pause while they run.
//
// In the main scene, on an object whose own canvas is the panel: open while it is enabled.
// Build it before the controller, which gathers the panels when it is created.

#include "boosts/IRewardedImplement.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
} // namespace engine

class PopupRewardController;
class RewardedBehaviours;

class PopupRewardable : public engine::Component, public IRewardedImplement {
public:
    // --- authored ---
    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::Button> closeButton;
    // The panel's place in the controller's turn, smallest first.
    int order = 0;

    bool IsOpen() const;
    // The boosts an open panel offers, in the order shown; empty while closed.
    virtual std::vector<const RewardedBehaviours*> Offered() const = 0;

    // Called by the controller: draws the offer, shows its pictures, enables the canvas.
    virtual void OpenPanel();
    // Gives the offered boosts, without a second advertisement.
    void RewardedWatched() override = 0;
    // A skipped advertisement gives nothing; the panel is already closed.
    void RewardedSkipped() override { ClosePanel(); }
    // Both offers ask for their advertisement under the combo's tag.
    void ShowRewarded() override;
    virtual void AdjustImages() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<engine::Ref<RewardedBehaviours>> rewardedBehavioursList;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<PopupRewardController> PRC;

private:
    // Bound to getRewardButton.
    void GetReward();
    // Bound to closeButton.
    void ClosePanel();

    engine::Subscription getSubscription;
    engine::Subscription closeSubscription;
};
