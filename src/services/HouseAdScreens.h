#pragma once
// Puts the house ad service on screen in the window: while the service shows a rewarded video
// or an interstitial it opens the matching fake screen, and the player's choice there goes back
// to the service (CompleteRewarded, CloseInterstitial), which reports it to AdManager through
// its one result callback. So a watched video pays exactly once and sends one claim event. The
// banner pictures follow the service's banner in both front ends. In the headless runner the
// service ends full-screen ads by its policy and their screens stay closed, unless the script
// turns the screens on (`ads screens on`). The rewarded screen's watch button waits for the
// service's countdown (RewardedCountdown).

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {
class HouseAdService;
}

class HouseAdScreens : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The engine's own frame step, so ads keep working while a map switch stops game updates.
    void Update() override;

private:
    static engine::HouseAdService* Service();
    static bool IsInteractive(const engine::HouseAdService& service);
    void FollowRewarded(engine::HouseAdService& service);
    void FollowInterstitial(engine::HouseAdService& service);
    void FollowBanner(engine::HouseAdService& service);

    bool rewardedOpen = false;
    bool interstitialOpen = false;
    engine::Subscription interstitialClosed;
};
