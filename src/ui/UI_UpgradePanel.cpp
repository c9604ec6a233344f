#include "ui/UI_UpgradePanel.h"

#include "ui/UI_Purchasable.h"
#include "frame/GameManager.h"
#include "ui/LevelTransitionUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/tweens/TweenService.h"

void UI_UpgradePanel::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

// The win panel may be built after the panel: look for it once all are, and again if the first
// map's hooks come first.
void UI_UpgradePanel::FindNeighbours() {
    if (!levelTransition) levelTransition = engine::Engine::Current().FindFirst<Mirel::UI::LevelTransitionUI>(true);
    if (buttons.empty())
        gameObject().Visit([this](engine::GameObject& go) {
            if (auto* b = go.GetComponent<UI_Purchasable>()) buttons.emplace_back(b);
        });
}

bool UI_UpgradePanel::EveryUpgradeAtMax() const {
    if (buttons.empty()) return false;
    // Each handle checked once: a check reads its target's life token. Asked twice a frame.
    for (const auto& b : buttons) {
        const UI_Purchasable* button = b.Get();
        if (!button || !button->IsAtMaxLevel()) return false;
    }
    return true;
}

void UI_UpgradePanel::Start() { FindNeighbours(); }

void UI_UpgradePanel::OnEnable() {
    levelOverSubscription = Mirel::Managers::GameManager::onLevelOver.Subscribe([this] {
        heldByLevelOver = true;
        CloseUpgradePanel();
    });
    ICustomStartUser::SubscribeToList(this);
}

void UI_UpgradePanel::OnDisable() {
    levelOverSubscription.Reset();
    ICustomStartUser::UnsubscribeFromList(this);
}

void UI_UpgradePanel::OnDestroy() { slide.Kill(); }

void UI_UpgradePanel::CustomStart() {
    FindNeighbours();
    heldByLevelOver = false;
    FollowMap();
}

bool UI_UpgradePanel::ShouldBeOpen() const {
    if (heldByLevelOver) return false;
    if (const auto* transition = levelTransition.Get(); transition && transition->IsWinShown()) return false;
    // A map is finished once every upgrade on it is at its maximum: nothing is left to buy.
    return !EveryUpgradeAtMax();
}

// Checked every frame: the win panel closes, the buttons bind to a new board during its custom
// start, and the last level bought on a map finishes it.
void UI_UpgradePanel::Update() { FollowMap(); }

void UI_UpgradePanel::FollowMap() {
    const bool wanted = ShouldBeOpen();
    if (wanted == open) return;
    if (wanted)
        OpenUpgradePanel();
    else
        CloseUpgradePanel();
}

void UI_UpgradePanel::CloseUpgradePanel() {
    open = false;
    SlideTo(closedPosition);
}

void UI_UpgradePanel::OpenUpgradePanel() {
    open = true;
    SlideTo({0.0f, 0.0f});
}

void UI_UpgradePanel::SlideTo(engine::Vector2 position) {
    auto* rect = rectTransform.Get();
    if (!rect || !engine::TweenService::HasCurrent()) {
        engine::Log::Warning("UI_UpgradePanel: no interface rectangle or tween service; the panel does not move");
        return;
    }
    slide.Kill();
    slide = engine::TweenService::Current().AnchorPos(*rect, position, tweenDuration);
}
