#include "services/AdManager.h"

#include "core/RemoteData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"

namespace {
const bool registered = engine::StaticResets::Add(&AdManager::ResetStatics);

engine::IAdService* Ads() { return engine::Services::ads; }

void SendEvent(std::string_view prefix, RewardedType type, std::string_view suffix) {
    std::string name;
    name.reserve(32);
    name.append(prefix).append(RewardedTypeName(type)).append(suffix);
    AnalyticsManager::CustomEvent(name, 0);
}
} // namespace

std::string AdManager::AppKey() {
#ifdef EXTRUDER_AD_APP_KEY
    const std::string configured = EXTRUDER_AD_APP_KEY;
    if (!configured.empty()) return configured;
#endif
    return kDefaultAppKey;
}

void AdManager::Awake() {
    if (instance) {
        isDuplicate = true;
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    transform().SetParent(nullptr);
    instance = this;
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    _interstitialCD = static_cast<double>(RemoteData::InterstitialFirstTime);
    ShowRewardedEvent.Add(&AdManager::ClickImpression);
    RewardedSuccessEvent.Add(&AdManager::ClaimImpression);
    if (engine::IAdService* ads = Ads()) {
        ads->Initialize(AppKey());
        ads->SetRewardedResultCallback([this](engine::RewardedResult r) { OnRewardedResult(r); });
        initializedSubscription = ads->Initialized().Subscribe([this] { OnServiceInitialized(); });
    } else {
        engine::Log::Warning("AdManager: no advertising service in this run; ads are never available");
    }
}

void AdManager::OnDestroy() {
    if (isDuplicate || instance != this) return;
    instance = nullptr;
    initializedSubscription.Reset();
    if (engine::IAdService* ads = Ads()) ads->SetRewardedResultCallback(nullptr);
}

void AdManager::Update() {
    _interstitialCD -= static_cast<double>(engine::Time::deltaTime());
    if (_interstitialCD < 0.0) ShowInterstitial();
}

void AdManager::ShowInterstitial() {
    _interstitialCD = static_cast<double>(RemoteData::InterstitialFrequency);
    if (!IsInterReady()) return;
    Ads()->ShowInterstitial();
    ShowInterstitialEvent.Invoke();
    AnalyticsManager::CustomEvent("interShown", 0);
}

bool AdManager::IsInterReady() {
    engine::IAdService* ads = Ads();
    return ads && ads->IsInterstitialReady();
}

bool AdManager::ShowRewarded(std::function<void()> watchedFunction, std::function<void()> skippedFunction,
                             RewardedType rewardedType) {
    currentRewardedType = rewardedType;
    engine::IAdService* ads = Ads();
    if (!ads || !ads->IsRewardedVideoAvailable()) return false;
    _watchedFunction = std::move(watchedFunction);
    _skippedFunction = std::move(skippedFunction);
    ads->ShowRewardedVideo();
    ShowRewardedEvent.Invoke(rewardedType);
    return true;
}

void AdManager::OnRewardedResult(engine::RewardedResult result) {
    if (result == engine::RewardedResult::Skipped) {
        // Moved out first: the callback may ask for the next video, which stores new callbacks.
        if (auto skipped = std::move(_skippedFunction)) skipped();
        return;
    }
    PayOut();
    if (auto watched = std::move(_watchedFunction)) watched();
}

void AdManager::OnFakeRewardedResult(FakeRewardedCallback result) {
    if (result == FakeRewardedCallback::Watched) PayOut();
}

void AdManager::PayOut() {
    SoundManager::Play(SoundEffect::AdReward);
    _interstitialCD = static_cast<double>(RemoteData::InterstitialFrequencyAfterRewarded);
    RewardedSuccessEvent.Invoke(currentRewardedType);
}

void AdManager::OnServiceInitialized() {
    isInitialized = true;
    if (engine::IAdService* ads = Ads()) ads->LoadBanner();
}

void AdManager::ClickImpression(RewardedType type) { SendEvent("rw_", type, "_click"); }
void AdManager::ClaimImpression(RewardedType type) { SendEvent("rw_", type, "_claim"); }
