#pragma once
// The balance label: shows the wallet's balance in the game's notation and gives its element a
// short pulse at every intake and payment. On the "Balance" object of the main interface; the
// label and the element that pulses are set by the scene, the wallet is found when it is created.

#include "economy/CoinManager.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/tweens/Tween.h"

class CoinTween : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::RectTransform> targetPos;
    // The rest scale of targetPos.
    engine::Vector3 scale = engine::Vector3::One();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // New text, and the pulse started again from the rest scale: up by a tenth in 0.1 s and back
    // in another 0.1 s. A pulse still running is stopped where it stands.
    void Refresh();

    const engine::Tween& CounterCoinTween() const { return counterCoinTween; }

private:
    void Pulse();

    engine::Ref<CoinManager> coinManager;
    engine::Tween counterCoinTween;
    engine::Subscription onTaken;
    engine::Subscription onSpent;
};
