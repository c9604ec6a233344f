#include "services/FakeRewarded.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&FakeRewarded::ResetStatics);
}

void FakeRewarded::Awake() { instance = this; }

void FakeRewarded::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FakeRewarded::ActivateFakeRewardedScreen(std::function<void()> watched, std::function<void()> skipped) {
    if (fakeRewardedParent) fakeRewardedParent->SetActive(true);
    _watchedFunction = std::move(watched);
    _skippedFunction = std::move(skipped);
}

bool FakeRewarded::IsOpen() const { return fakeRewardedParent && fakeRewardedParent->activeSelf(); }

void FakeRewarded::Hide() {
    if (fakeRewardedParent) fakeRewardedParent->SetActive(false);
}

void FakeRewarded::WatchedButton() {
    Hide();
    if (auto watched = std::move(_watchedFunction)) watched();
    if (rewardedCallback) rewardedCallback(FakeRewardedCallback::Watched);
}

void FakeRewarded::SkippedButton() {
    Hide();
    if (auto skipped = std::move(_skippedFunction)) skipped();
    if (rewardedCallback) rewardedCallback(FakeRewardedCallback::Skipped);
}
