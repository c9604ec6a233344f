#pragma once
// The double-income boost: while it runs each cut pays double. Unlike the other boosts its
// button is not always on screen: once unlocked and the game has started, it is offered for a
// short window (a radial fill empties over the button) every so often, and disappears again
// if it is not taken. A run that ends, or a map switch that stops it, goes back to waiting.
//
//   waiting --reactivation time out--> offered --window out--> waiting
//   offered --advertisement watched--> running --count ends / map switch--> waiting

#include "boosts/BoostedBoard.h"
#include "boosts/RewardedBehaviours.h"

class DoubleIncome : public RewardedBehaviours {
public:
    // Authored: the radial fill over the button during an offer window.
    engine::Ref<engine::Image> tempRadial;

    std::string GetClassDataKey() const override { return "DI"; }
    int GetUnlockIndex() const override;
    float GetButtonDuration() const override;
    void GiveReward(float duration) override;
    void EndReward() override;
    void CustomStart() override;
    // Stores the unlock and starts the offer cycle in a started game; the button row stays
    // hidden until the cycle first offers the boost.
    void UnlockRewardableParent(bool isUnlock) override;

    float ReactivationTime() const { return static_cast<float>(reactivationTime); }
    float TemporaryTime() const { return static_cast<float>(temporaryTime); }
    float LerpValue() const { return lerpValue; }
    bool IsWaiting() const { return currentTimerAction == &DoubleIncome::ReactivationCount; }
    bool IsOffered() const { return currentTimerAction == &DoubleIncome::WindowCount; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FirstActivation();
    void ReactivationCount();
    void WindowCount();
    void ShowRadial(bool shown);

    // Counted in double, so minutes of single-precision frame times do not drift with the frame rate.
    double reactivationTime = 0.0;
    double temporaryTime = 0.0;
    void (DoubleIncome::*currentTimerAction)() = nullptr;
    float lerpValue = 1.0f;
    float fixTimeForRadial = 0.0f;
    BoostedBoard effect;
    engine::Subscription levelStartSubscription;
};
