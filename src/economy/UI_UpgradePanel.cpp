/*
 * Slides the upgrade panel between its open and closed positions, closing it on the level-over
 * event while the component is enabled. Both directions go through SlideTo, which keeps a single
 * tween running.
 */
#include "economy/UI_UpgradePanel.h"

#include "frame/GameManager.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/TweenService.h"

void UI_UpgradePanel::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void UI_UpgradePanel::OnEnable() {
    levelOverSubscription = Mirel::Managers::GameManager::onLevelOver.Subscribe([this] { CloseUpgradePanel(); });
}

void UI_UpgradePanel::OnDisable() { levelOverSubscription.Reset(); }

// The tween works on this panel's rectangle, so it is stopped with the panel.
void UI_UpgradePanel::OnDestroy() { slide.Kill(); }

void UI_UpgradePanel::CloseUpgradePanel() {
    // Set before the slide, so IsOpen changes even when the panel cannot move.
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
