#include "services/FakeInterstitial.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&FakeInterstitial::ResetStatics);
}

void FakeInterstitial::ResetStatics() {
    instance = nullptr;
    onFakeInterClosed.Clear();
}

void FakeInterstitial::Awake() { instance = this; }

void FakeInterstitial::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FakeInterstitial::ActivateFakeInterstitialScreen() {
    if (parent) parent->SetActive(true);
}

void FakeInterstitial::Close() {
    onFakeInterClosed.Invoke();
    if (parent) parent->SetActive(false);
}

bool FakeInterstitial::IsOpen() const { return parent && parent->activeSelf(); }
