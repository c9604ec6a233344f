#pragma once
// The stand-in rewarded advertisement screen: a full-screen panel with a watch and a skip
// button. In this build it is the face of the house ad service (HouseAdScreens opens it while a
// rewarded video is showing and hands the player's choice back to the service), so a watched
// video reaches AdManager once, through the service's result.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <functional>

namespace engine {
class GameObject;
}

enum class FakeRewardedCallback { Watched = 0, Skipped = 1 };

class FakeRewarded : public engine::Component {
public:
    static inline FakeRewarded* instance = nullptr;
    static void ResetStatics() { instance = nullptr; }

    std::function<void(FakeRewardedCallback)> rewardedCallback;
    engine::Ref<engine::GameObject> fakeRewardedParent;

    void ActivateFakeRewardedScreen(std::function<void()> watched, std::function<void()> skipped);
    void WatchedButton();
    void SkippedButton();
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
    std::function<void()> _watchedFunction;
    std::function<void()> _skippedFunction;
};
