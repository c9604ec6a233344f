#include "services/HouseAdScreens.h"

#include "platform/core/GameObject.h"
#include "platform/services/HouseAdService.h"
#include "platform/core/Services.h"
#include "services/FakeInterstitial.h"
#include "services/FakeRewarded.h"
#include "services/RewardedCountdown.h"
#include "services/UIBannerManager.h"

#include <type_traits>
#include <typeinfo>

using engine::AdScreen;
using engine::HouseAdService;

static_assert(std::is_final_v<HouseAdService>, "Service() tells the service by its exact type");

// Asked every frame: the service class is final, so its exact type is the whole question, and
// comparing types is much cheaper than a cast.
HouseAdService* HouseAdScreens::Service() {
    engine::IAdService* ads = engine::Services::ads;
    return ads && typeid(*ads) == typeid(HouseAdService) ? static_cast<HouseAdService*>(ads) : nullptr;
}

bool HouseAdScreens::IsInteractive(const HouseAdService& service) {
    return service.Mode() == engine::AdScreenMode::Interactive;
}

void HouseAdScreens::OnEnable() {
    interstitialClosed = FakeInterstitial::onFakeInterClosed.Subscribe([this] {
        interstitialOpen = false;
        HouseAdService* service = Service();
        if (service && IsInteractive(*service)) service->CloseInterstitial();
    });
}

void HouseAdScreens::OnDisable() { interstitialClosed.Reset(); }

void HouseAdScreens::Update() {
    HouseAdService* service = Service();
    if (!service) return;
    // The banner is pictures only, so it shows in the headless runner too; the full-screen ads
    // wait for a player only in the window.
    FollowBanner(*service);
    if (!IsInteractive(*service)) return;
    FollowRewarded(*service);
    FollowInterstitial(*service);
}

void HouseAdScreens::FollowRewarded(HouseAdService& service) {
    FakeRewarded* screen = FakeRewarded::instance;
    if (!screen || rewardedOpen || service.Showing() != AdScreen::Rewarded) return;
    rewardedOpen = true;
    // The screen's own callbacks stay empty: the reward comes through the service's result.
    screen->rewardedCallback = [this](FakeRewardedCallback choice) {
        rewardedOpen = false;
        if (HouseAdService* s = Service(); s && IsInteractive(*s)) {
            s->CompleteRewarded(choice == FakeRewardedCallback::Watched ? engine::RewardedResult::Finished
                                                                         : engine::RewardedResult::Skipped);
        }
    };
    if (screen->fakeRewardedParent)
        if (auto* countdown = screen->fakeRewardedParent->GetComponent<RewardedCountdown>())
            countdown->seconds = service.Policy().watchCountdownSeconds;
    screen->ActivateFakeRewardedScreen(nullptr, nullptr);
}

void HouseAdScreens::FollowInterstitial(HouseAdService& service) {
    FakeInterstitial* screen = FakeInterstitial::instance;
    if (!screen || interstitialOpen || service.Showing() != AdScreen::Interstitial) return;
    interstitialOpen = true;
    screen->ActivateFakeInterstitialScreen();
}

void HouseAdScreens::FollowBanner(HouseAdService& service) {
    UIBannerManager* banner = UIBannerManager::instance;
    if (!banner || banner->IsShowing() == service.BannerVisible()) return;
    if (service.BannerVisible()) banner->ActivateBannerImages();
    else banner->CloseBannerImages();
}
