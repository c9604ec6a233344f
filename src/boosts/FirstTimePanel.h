#pragma once
// The panel that introduces one boost, once in the game's life. Every boost stays hidden until
// the board on screen reaches the boost's unlock point, a number of unlocked caps; on the cap
// that makes the count equal to it, this panel opens and offers the boost for an advertisement.
// Taken or declined, the boost's button is shown from then on. The mark of a boost introduced is
// "FirstTime" + the boost's data key in the store (FirstTimeAutoClick, FirstTimeColored,
// FirstTimeDK, FirstTimeDI), written as the panel opens and never deleted: a game closed while
// the panel is open finds the boost unlocked and the panel gone at the next start.
//
// One per boost, in the main scene; the panel is open while the canvas on its own object is
// enabled. Once done its object is deactivated for the rest of the run. The pop-up controller
// holds its offers back until every panel's mark exists and starts its pause when one closes.

#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>

namespace engine {
class Button;
class Canvas;
} // namespace engine

class PastaManager;
class RewardedBehaviours;

class FirstTimePanel : public engine::Component,
                       public ICustomAwakeUser,
                       public ICustomStartUser,
                       public ICustomDisableUser {
public:
    static constexpr const char* firstTimePrefix = "FirstTime";

    // --- authored; set before the object is first activated ---
    engine::Ref<RewardedBehaviours> rewardedButton;
    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::Button> closeButton;

    // Raised when the panel closes, also at a start that finds the boost already introduced.
    engine::Event<> popupRewardIgnition;

    const std::string& FirstTimeKey() const { return firstTimeKey; }
    // True once the panel has opened in this game's life (its mark is in the store).
    bool CheckIfEnabled() const;
    bool IsOpen() const;

    // Bound to getRewardButton: asks for the boost's own advertisement, then closes.
    void GetReward();
    // Bound to closeButton: unlocks the boost, deactivates the panel, raises popupRewardIgnition.
    void ClosePanel();

    void CustomAwake() override;
    void CustomStart() override;
    void CustomDisable() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Each cap unlocked on the map shown: opens on equality with the unlock index only.
    void CheckActivation();
    void Open();

    engine::Ref<PastaManager> pastaManager;
    engine::Ref<engine::Canvas> canvas;
    std::string firstTimeKey;
    engine::Subscription getSubscription;
    engine::Subscription closeSubscription;
    engine::Subscription capSubscription;
};
