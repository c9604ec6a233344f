#include "boosts/FirstTimePanel.h"
#include "frame/PanelQueue.h"

#include "board/PastaManager.h"
#include "boosts/RewardedBehaviours.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

void FirstTimePanel::Awake() {
    if (const RewardedBehaviours* boost = rewardedButton.Get())
        firstTimeKey = firstTimePrefix + boost->GetClassDataKey();
    else
        engine::Log::Error("FirstTimePanel '" + gameObject().name() + "': no boost to introduce");
    canvas = GetComponent<engine::Canvas>();
}

void FirstTimePanel::OnEnable() {
    if (auto* b = closeButton.Get()) closeSubscription = b->onClick.Subscribe([this] { ClosePanel(); });
    if (auto* b = getRewardButton.Get()) getSubscription = b->onClick.Subscribe([this] { GetReward(); });
    ICustomAwakeUser::SubscribeToList(this);
    ICustomStartUser::SubscribeToList(this);
    ICustomDisableUser::SubscribeToList(this);
}

void FirstTimePanel::OnDisable() {
    closeSubscription.Reset();
    getSubscription.Reset();
    capSubscription.Reset();
    ICustomAwakeUser::UnsubscribeFromList(this);
    ICustomStartUser::UnsubscribeFromList(this);
    ICustomDisableUser::UnsubscribeFromList(this);
}

void FirstTimePanel::Start() {
    RewardedBehaviours* boost = rewardedButton.Get();
    if (!boost) return;
    if (CheckIfEnabled()) ClosePanel();
    else boost->UnlockRewardableParent(false);
}

bool FirstTimePanel::CheckIfEnabled() const {
    const auto* prefs = engine::Services::prefs;
    return prefs && !firstTimeKey.empty() && prefs->HasKey(firstTimeKey);
}

bool FirstTimePanel::IsOpen() const {
    const engine::Canvas* c = canvas.Get();
    return c && c->isShown();
}

// --- binding to the board shown ---

void FirstTimePanel::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void FirstTimePanel::CustomStart() {
    if (auto* board = pastaManager.Get()) capSubscription = board->OnCapUnlocked.Subscribe([this] { CheckActivation(); });
}

void FirstTimePanel::CustomDisable() { capSubscription.Reset(); }

void FirstTimePanel::CheckActivation() {
    const PastaManager* board = pastaManager.Get();
    const RewardedBehaviours* boost = rewardedButton.Get();
    if (board && boost && board->PastaCount() == boost->GetUnlockIndex()) Open();
}

// The key is written when the offer is due, even if another panel holds it back for a while: a
// game closed meanwhile finds the boost unlocked, as it would had the panel been shown.
void FirstTimePanel::Open() {
    if (auto* prefs = engine::Services::prefs; prefs && !firstTimeKey.empty()) prefs->SetInt(firstTimeKey, 1);
    PanelQueue::Open(PanelQueue::Kind::FirstTime, this, [self = engine::Ref<FirstTimePanel>(this)] {
        if (auto* c = self ? self->canvas.Get() : nullptr) c->SetEnabled(true);
    });
}

// --- the two buttons ---

void FirstTimePanel::GetReward() {
    if (auto* boost = rewardedButton.Get()) boost->ShowRewarded();
    ClosePanel();
}

void FirstTimePanel::ClosePanel() {
    if (auto* boost = rewardedButton.Get()) boost->UnlockRewardableParent(true);
    gameObject().SetActive(false);
    popupRewardIgnition.Invoke();
}
