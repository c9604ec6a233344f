#pragma once
// The base of the four timed boosts (automatic tapping, golden pasta, second blade, double
// income): a button on the game screen that asks for a rewarded advertisement and, once it has
// been watched, switches an effect on for some seconds with a countdown on the button. The base
// owns the button and its pictures, the countdown, the request to the advertising manager, the
// unfinished boost each map keeps while the player is elsewhere, the start and end events the
// pop-up offers listen to, and the day's count of watched boost advertisements, one count shared
// by every boost. Subclasses name their data key and duration and switch their effect on in
// GiveReward and off in EndReward, each calling the base first.
//
// Lives in the main scene for the whole run; binds to the board of the map on screen through
// the custom awake and start hooks after every map load. The running time of a boost is kept
// per map in the store under its data key followed by the map index ("AutoClick0", "DI12")
// only while the player is on another map.

#include "boosts/IRewardedImplement.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "services/IProgressController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/core/Object.h"
#include "services/RewardedType.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class BuffEffect;
class MissionProgressKeyData;
class PastaManager;
class Timer;

class RewardedBehaviours : public engine::Component,
                           public IRewardedImplement,
                           public ICustomAwakeUser,
                           public ICustomStartUser,
                           public ICustomDisableUser,
                           public IProgressController {
public:
    // --- authored ---
    engine::Ref<engine::GameObject> buttonsParent;
    engine::Ref<engine::Image> image;
    engine::Sprite popupSprite;
    engine::Sprite activeSprite;
    engine::Sprite inactiveSprite;
    engine::Ref<engine::Text> timerText;
    engine::Ref<BuffEffect> backgroundEffect;
    RewardedType rewardedType = RewardedType::None;
    // Must be set before the component is created: its count is read then.
    std::shared_ptr<const MissionProgressKeyData> keyData;

    engine::Event<> onRewardedEnd;
    engine::Event<> onRewardedStart;

    std::string ClassKey() const { return GetClassDataKey(); }
    int UnlockIndex() const { return GetUnlockIndex(); }
    bool IsRewardActive() const { return rewardActive; }
    bool IsUnlocked() const { return isUnlocked; }
    const std::string& CurrentMapDataKey() const { return currentMapDataKey; }
    // Watched boost advertisements today, all boosts together.
    static int DailyRewardedCount() { return dailyRewardedCount; }

    // For the runner's state and the window: "locked" (its button row hidden), "running",
    // "ready" (the button can be pressed) or "waiting" (stopped and not yet offered again).
    const char* StateName() const;
    // Seconds left while running, otherwise 0; never below 0.
    float TimeLeft() const;

    // "m:ss": whole minutes without padding, then whole seconds modulo 60 in two digits
    // (125.7 -> "2:05", 600 -> "10:00"). Times below zero, or not numbers, show "0:00".
    static std::string CountdownText(float seconds);

    // Debug mode (the console is initialised) with the console's ads switch off: rewards are
    // given without an advertisement.
    static bool AdsSwitchedOffForTesting();

    // --- IRewardedImplement ---
    void RewardedWatched() override;
    // The pop-up offers grant boosts with a bonus on top of the boost's own duration.
    void RewardedWatched(float extraTime);
    void RewardedSkipped() override {}
    // Bound to the button; also called by the first-time offer panel.
    void ShowRewarded() override;

    // --- IProgressController: the shared count under keyData's key ---
    void LoadMissionData() override;
    void SaveMissionData() override;
    // Writes 0 to the store only; the count in memory is 0 at every start of the game anyway.
    void ResetMissionProgress() override;

    // --- custom lifecycle ---
    void CustomAwake() override;
    void CustomStart() override;
    // A map switch begins: a running boost keeps its time for this map and stops here.
    void CustomDisable() override;

    // Called by the first-time offer panel: shows or hides the boost's button row.
    virtual void UnlockRewardableParent(bool isUnlock);

    virtual std::string GetClassDataKey() const = 0;
    virtual int GetUnlockIndex() const = 0;
    virtual float GetButtonDuration() const = 0;
    // Subclasses call the base first, then switch their effect on.
    virtual void GiveReward(float duration);
    // Subclasses call the base first, then switch their effect off.
    virtual void EndReward();

    const engine::Sprite& GetImage() const { return popupSprite; }
    void ActivateButton();
    void DisableButton();
    void SaveRewarded();

    static void ResetStatics() { dailyRewardedCount = 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Writes the countdown every frame, also while its label is hidden.
    void Update() override;

protected:
    engine::Ref<PastaManager> pastaManager;
    engine::Ref<Timer> timer;
    engine::Ref<engine::Button> button;

private:
    void ResumeStoredBoost();

    // The countdown is written out again only when its whole seconds change (or someone else
    // wrote the label); formatting it every frame cost more than the rest of the boost.
    float shownWhole_ = -1.0f;
    std::string shownText_;

    static inline int dailyRewardedCount = 0;

    std::string currentMapDataKey;
    bool rewardActive = false;
    bool isUnlocked = false;
    IProgressController* progressController = nullptr;
    engine::Subscription clickSubscription;
    engine::Subscription timerEndSubscription;
};
