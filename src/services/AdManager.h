#pragma once
// The game's single door to the advertising service: starts it with the application key, tries
// an interstitial whenever its cool-down (scaled game time) runs out, shows rewarded videos on
// request and routes each result to the caller's watched or skipped callback, loads the banner
// once the service is ready, and sends the impression events. One instance lives for the whole
// run (kept across scene loads); a second copy destroys itself when it is created.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/services/IAdService.h"
#include "services/FakeRewarded.h"
#include "services/RewardedType.h"

#include <functional>
#include <string>

class AdManager : public engine::Component {
public:
    static inline AdManager* instance = nullptr;
    static void ResetStatics() { instance = nullptr; }

    engine::Event<> ShowInterstitialEvent;
    engine::Event<RewardedType> ShowRewardedEvent;
    engine::Event<RewardedType> RewardedSuccessEvent;

    // True when a video was started; false (no callback, no event) when none is available.
    bool ShowRewarded(std::function<void()> watchedFunction, std::function<void()> skippedFunction,
                      RewardedType rewardedType);
    // An interstitial attempt now; the cool-down restarts whether or not one is shown.
    void ShowInterstitial();
    static bool IsInterReady();
    bool IsInitialized() const { return isInitialized; }

    // The fake rewarded screen's own result, for a build that pays through that screen instead of
    // the service's result callback. Watched: the screen has already called the watched callback.
    void OnFakeRewardedResult(FakeRewardedCallback result);

    double InterstitialCooldown() const { return _interstitialCD; }
    RewardedType CurrentRewardedType() const { return currentRewardedType; }

    // The application key the build passes to the service (a build setting; see DefaultAppKey).
    static std::string AppKey();
    static constexpr const char* kDefaultAppKey = "e7a20c5f3";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRewardedResult(engine::RewardedResult result);
    void PayOut();
    void OnServiceInitialized();
    static void ClickImpression(RewardedType type);
    static void ClaimImpression(RewardedType type);

    std::function<void()> _watchedFunction;
    std::function<void()> _skippedFunction;
    // Double: a float countdown of days stops moving at 60 frames a second.
    double _interstitialCD = 0.0;
    RewardedType currentRewardedType = RewardedType::None;
    bool isInitialized = false;
    bool isDuplicate = false;
    engine::Subscription initializedSubscription;
};
