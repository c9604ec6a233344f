/*
 * Redraws the balance label and pulses its element each time the wallet raises one of its two
 * events. Awake looks up the wallet, OnEnable subscribes to it and OnDisable lets go, so a
 * disabled label does not follow changes.
 */
#include "economy/CoinTween.h"

#include "core/CalcUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tweens/TweenService.h"

void CoinTween::Awake() {
    coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    if (!coinManager) engine::Log::Error("The balance label found no wallet in the loaded scenes; it shows nothing");
}

void CoinTween::OnEnable() {
    if (!coinManager) return;
    onTaken = coinManager->onMoneyTaken.Subscribe([this] { Refresh(); });
    onSpent = coinManager->onMoneySpend.Subscribe([this] { Refresh(); });
}

void CoinTween::OnDisable() {
    onTaken.Reset();
    onSpent.Reset();
}

// The events come only with a change, so the first text is drawn here.
void CoinTween::Start() { Refresh(); }

void CoinTween::Refresh() {
    const CoinManager* wallet = coinManager.Get();
    if (!wallet) return;
    if (engine::Text* label = coinText.Get()) {
        // Written in place: the balance changes at every cut.
        char written[CalcUtils::kTextSize];
        label->text.assign(written, CalcUtils::WriteNumber(wallet->TotalCoins(), written));
    }
    Pulse();
}

void CoinTween::Pulse() {
    counterCoinTween.Kill();
    if (!targetPos) return;
    engine::Transform& element = targetPos->transform();
    // A killed pulse leaves the element partly scaled, and Yoyo returns to where it began:
    // restarted from 1.05, it would come to rest at 1.05.
    element.localScale = scale;
    // A run without a tween service (no animation at all) still shows the balance.
    if (!engine::TweenService::HasCurrent()) return;
    counterCoinTween =
        engine::TweenService::Current().Scale(element, scale * 1.1f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}
