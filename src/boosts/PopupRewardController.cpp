#include "boosts/PopupRewardController.h"
#include "frame/PanelQueue.h"

#include "boosts/FirstTimePanel.h"
#include "boosts/PopupRewardable.h"
#include "boosts/RewardedBehaviours.h"
#include "boosts/Timer.h"
#include "core/RemoteData.h"
#include "frame/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <algorithm>

namespace {
template <class T> std::vector<engine::Ref<T>> FindAllRefs() {
    std::vector<engine::Ref<T>> out;
    for (T* t : engine::Engine::Current().FindAll<T>()) out.emplace_back(t);
    return out;
}
} // namespace

void PopupRewardController::Awake() {
    timer = GetComponent<Timer>();
    if (!timer) timer = &gameObject().AddComponent<Timer>();
    rewardedBehavioursList = FindAllRefs<RewardedBehaviours>();
    firstTimePanels = FindAllRefs<FirstTimePanel>();
    popupRewardables = FindAllRefs<PopupRewardable>();
    std::stable_sort(popupRewardables.begin(), popupRewardables.end(),
                     [](const engine::Ref<PopupRewardable>& a, const engine::Ref<PopupRewardable>& b) {
                         return a->order < b->order;
                     });
}

void PopupRewardController::OnEnable() {
    Timer* t = timer.Get();
    for (const auto& ref : rewardedBehavioursList) {
        RewardedBehaviours* boost = ref.Get();
        if (!boost) continue;
        subscriptions.push_back(boost->onRewardedEnd.Subscribe([this] { StartTimer(); }));
        if (t) subscriptions.push_back(boost->onRewardedStart.Subscribe([t] { t->CancelTimer(); }));
    }
    for (const auto& ref : firstTimePanels)
        if (FirstTimePanel* panel = ref.Get())
            subscriptions.push_back(panel->popupRewardIgnition.Subscribe([this] { StartTimer(); }));
    if (t) subscriptions.push_back(t->onTimerEnd.Subscribe([this] { OpenNextPopup(); }));
    subscriptions.push_back(Mirel::Managers::GameManager::onLevelStart.Subscribe([this] { StartTimer(); }));
}

void PopupRewardController::OnDisable() { subscriptions.clear(); }

// --- the pause ---

bool PopupRewardController::AllBoostsIntroduced() const {
    const auto* prefs = engine::Services::prefs;
    for (const auto& ref : firstTimePanels) {
        const FirstTimePanel* panel = ref.Get();
        if (panel && (!prefs || !prefs->HasKey(panel->FirstTimeKey()))) return false;
    }
    return true;
}

bool PopupRewardController::AnyBoostRunning() const {
    return std::any_of(rewardedBehavioursList.begin(), rewardedBehavioursList.end(),
                       [](const engine::Ref<RewardedBehaviours>& b) { return b && b->IsRewardActive(); });
}

void PopupRewardController::StartTimer() {
    if (!Mirel::Managers::GameManager::isGameStarted) return;
    if (!AllBoostsIntroduced()) return;
    if (AnyBoostRunning()) return;
    if (Timer* t = timer.Get()) t->StartTimer(RemoteData::PopupRewardedReactivationTime);
}

bool PopupRewardController::IsCounting() const {
    const Timer* t = timer.Get();
    return t && t->IsCounting();
}

float PopupRewardController::TimeLeft() const {
    const Timer* t = timer.Get();
    return t && t->IsCounting() ? std::max(0.0f, t->CurrentTime()) : 0.0f;
}

// Another panel may hold the pop-up back; if a boost has started by the time the way is clear, the
// offer is dropped, and the pause starts again when that boost ends.
void PopupRewardController::OpenNextPopup() {
    if (PanelQueue::IsWaiting(PanelQueue::Kind::Popup)) return;
    PanelQueue::Open(PanelQueue::Kind::Popup, this, [self = engine::Ref<PopupRewardController>(this)] {
        if (self && !self->AnyBoostRunning()) self->OpenPopupNow();
    });
}

void PopupRewardController::OpenPopupNow() {
    if (popupRewardables.empty()) return;
    // One offer at a time: the pause also ends while an offer is up when it is shorter than the
    // gap between two boosts ending, and a second panel would open over the first.
    const auto open = [](const engine::Ref<PopupRewardable>& p) { return p && p->IsOpen(); };
    if (std::any_of(popupRewardables.begin(), popupRewardables.end(), open)) return;
    const auto count = static_cast<int>(popupRewardables.size());
    if (PopupRewardable* panel = popupRewardables[static_cast<std::size_t>(orderCounter % count)].Get())
        panel->OpenPanel();
    ++orderCounter;
}
