#include "boosts/RewardedBehaviours.h"

#include "board/PastaManager.h"
#include "boosts/BuffEffect.h"
#include "boosts/RewardedRequest.h"
#include "boosts/Timer.h"
#include "core/RemoteData.h"
#include "services/DailyCount.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IDebugConsole.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/DebugOptions.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const bool registered = engine::StaticResets::Add(&RewardedBehaviours::ResetStatics);
}

// --- creation and enabling ---

void RewardedBehaviours::Awake() {
    button = GetComponentInChildren<engine::Button>(true);
    timer = GetComponent<Timer>();
    // A boost always counts down on its own object; one built without its timer gets one.
    if (!timer) timer = &gameObject().AddComponent<Timer>();
    progressController = this;
    progressController->DateControl();
}

void RewardedBehaviours::OnEnable() {
    if (auto* b = button.Get()) clickSubscription = b->onClick.Subscribe([this] { ShowRewarded(); });
    if (auto* t = timer.Get()) timerEndSubscription = t->onTimerEnd.Subscribe([this] {
        SoundManager::Play(SoundEffect::BoostEnd);
        EndReward();
    });
    ICustomAwakeUser::SubscribeToList(this);
    ICustomStartUser::SubscribeToList(this);
    ICustomDisableUser::SubscribeToList(this);
}

void RewardedBehaviours::OnDisable() {
    clickSubscription.Reset();
    timerEndSubscription.Reset();
    ICustomAwakeUser::UnsubscribeFromList(this);
    ICustomStartUser::UnsubscribeFromList(this);
    ICustomDisableUser::UnsubscribeFromList(this);
    // A boost running when the game closes is not resumed at the next start.
    if (auto* prefs = engine::Services::prefs; prefs && !currentMapDataKey.empty()) prefs->DeleteKey(currentMapDataKey);
}

// --- custom lifecycle ---

void RewardedBehaviours::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void RewardedBehaviours::CustomStart() {
    currentMapDataKey = GetClassDataKey() + std::to_string(PastaManager::mapIndex());
    ResumeStoredBoost();
}

void RewardedBehaviours::ResumeStoredBoost() {
    auto* prefs = engine::Services::prefs;
    if (!prefs || !prefs->HasKey(currentMapDataKey)) return;
    const float stored = prefs->GetFloat(currentMapDataKey);
    // A damaged entry would make a boost that never ends; drop it instead.
    if (!std::isfinite(stored) || stored < 0.0f) {
        engine::Log::Error("RewardedBehaviours: the time stored under \"" + currentMapDataKey +
                           "\" is not a usable number of seconds; the boost is not resumed");
        prefs->DeleteKey(currentMapDataKey);
        return;
    }
    // No boost ever runs longer than its own time with the extended offer's extra seconds.
    const float longest = std::max(GetButtonDuration() + std::max(RemoteData::ExtendedRewardAdditionTime, 0.0f), 0.0f);
    if (stored > longest) {
        char text[96];
        std::snprintf(text, sizeof text, " (%g s) is longer than the boost can run; it resumes with %g s",
                      static_cast<double>(stored), static_cast<double>(longest));
        engine::Log::Warning("RewardedBehaviours: the time stored under \"" + currentMapDataKey + "\"" + text);
        GiveReward(longest);
        return;
    }
    GiveReward(stored);
}

void RewardedBehaviours::CustomDisable() {
    if (!rewardActive) return;
    SaveRewarded();
    EndReward();
}

void RewardedBehaviours::SaveRewarded() {
    if (auto* prefs = engine::Services::prefs; prefs && timer) prefs->SetFloat(currentMapDataKey, timer->CurrentTime());
}

// --- the advertisement ---

bool RewardedBehaviours::AdsSwitchedOffForTesting() {
    const auto* console = engine::Services::debugConsole;
    const DebugOptions* options = DebugOptions::Current();
    return console && console->IsInitialized() && options && !options->IsAdsOn();
}

void RewardedBehaviours::ShowRewarded() {
    if (AdsSwitchedOffForTesting()) {
        RewardedWatched();
        return;
    }
    if (!AdManager::instance) {
        engine::Log::Warning("RewardedBehaviours: no advertising manager; the boost stays ready");
        return;
    }
    RequestRewarded(*this, rewardedType);
}

void RewardedBehaviours::RewardedWatched() { RewardedWatched(0.0f); }

void RewardedBehaviours::RewardedWatched(float extraTime) {
    SoundManager::Play(SoundEffect::BoostStart);
    GiveReward(GetButtonDuration() + extraTime);
    DailyCount::Increment(dailyRewardedCount);
    SaveMissionData();
}

// --- running and stopping ---

void RewardedBehaviours::GiveReward(float duration) {
    if (auto* t = timer.Get()) t->StartTimer(duration);
    if (auto* prefs = engine::Services::prefs; prefs && !currentMapDataKey.empty()) prefs->DeleteKey(currentMapDataKey);
    rewardActive = true;
    if (auto* text = timerText.Get()) text->SetEnabled(true);
    if (auto* picture = image.Get()) picture->sprite = inactiveSprite;
    if (auto* b = button.Get()) b->interactable = false;
    if (auto* effect = backgroundEffect.Get()) effect->gameObject().SetActive(true);
    onRewardedStart.Invoke();
}

void RewardedBehaviours::EndReward() {
    if (auto* text = timerText.Get()) text->SetEnabled(false);
    rewardActive = false;
    if (auto* t = timer.Get()) t->CancelTimer();
    if (auto* effect = backgroundEffect.Get()) effect->gameObject().SetActive(false);
    onRewardedEnd.Invoke();
}

// --- the button ---

void RewardedBehaviours::ActivateButton() {
    if (auto* parent = buttonsParent.Get(); parent && !parent->activeInHierarchy()) parent->SetActive(true);
    if (auto* picture = image.Get()) {
        picture->SetEnabled(true);
        picture->sprite = activeSprite;
    }
    if (auto* b = button.Get()) b->interactable = true;
}

void RewardedBehaviours::DisableButton() {
    if (auto* picture = image.Get()) picture->SetEnabled(false);
    if (auto* b = button.Get()) b->interactable = false;
}

void RewardedBehaviours::UnlockRewardableParent(bool isUnlock) {
    isUnlocked = isUnlock;
    if (auto* parent = buttonsParent.Get()) parent->SetActive(isUnlock);
}

const char* RewardedBehaviours::StateName() const {
    if (rewardActive) return "running";
    // An unlocked row can be hidden too: double income waiting for its first offer.
    if (auto* parent = buttonsParent.Get(); parent && !parent->activeSelf()) return isUnlocked ? "waiting" : "locked";
    const auto* b = button.Get();
    const auto* picture = image.Get();
    if (b && b->interactable && (!picture || picture->enabled())) return "ready";
    return "waiting";
}

float RewardedBehaviours::TimeLeft() const {
    const auto* t = timer.Get();
    if (!rewardActive || !t) return 0.0f;
    return t->CurrentTime() > 0.0f ? t->CurrentTime() : 0.0f;
}

// --- countdown ---

std::string RewardedBehaviours::CountdownText(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) return "0:00";
    // Whole seconds first, so 59.9 stays 0:59 and never rounds up to 1:00.
    const double whole = std::trunc(static_cast<double>(seconds));
    // Minutes as a double: a configured duration may be any float, beyond every integer type.
    const double minutes = std::trunc(whole / 60.0);
    const int secs = static_cast<int>(std::fmod(whole, 60.0));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f:%02d", minutes, secs);
    return buffer;
}

void RewardedBehaviours::Update() {
    auto* text = timerText.Get();
    const Timer* countdown = timer.Get(); // each handle checked once: a check reads a life token
    if (!text || !countdown) return;
    const float seconds = countdown->CurrentTime();
    // Every time CountdownText tells apart lies in a different whole second (or is "0:00").
    const float whole = std::isfinite(seconds) && seconds >= 0.0f ? std::trunc(seconds) : -1.0f;
    if (whole != shownWhole_ || !text->Says(shownText_) || shownText_.empty()) {
        shownText_ = CountdownText(seconds);
        shownWhole_ = whole;
        text->text = shownText_;
    }
}

// --- the day's count ---

void RewardedBehaviours::LoadMissionData() {
    if (auto* prefs = engine::Services::prefs; prefs && keyData) dailyRewardedCount = DailyCount::Read(*prefs, keyData->progressKey);
}

void RewardedBehaviours::SaveMissionData() {
    if (auto* prefs = engine::Services::prefs; prefs && keyData) prefs->SetInt(keyData->progressKey, dailyRewardedCount);
}

void RewardedBehaviours::ResetMissionProgress() {
    if (auto* prefs = engine::Services::prefs; prefs && keyData) prefs->SetInt(keyData->progressKey, 0);
}
