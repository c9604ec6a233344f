#include "content/BalanceCountUp.h"

#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenEase.h"
#include "services/MotionSettings.h"
#include "services/SoundManager.h"

#include <string>

namespace content {

void BalanceCountUp::Awake() { wallet = engine::Engine::Current().FindFirst<CoinManager>(); }

void BalanceCountUp::OnEnable() {
    listener_ = SoundManager::requested.Subscribe([this](SoundEffect effect) {
        if (effect == SoundEffect::MissionClaim || effect == SoundEffect::OfflineClaim || effect == SoundEffect::AdReward)
            armed = kArmedSeconds;
    });
}

void BalanceCountUp::OnDisable() {
    listener_.Reset();
    if (auto* text = label.Get()) text->shown.clear();
}

void BalanceCountUp::LateUpdate() {
    const CoinManager* w = wallet.Get();
    engine::Text* text = label.Get();
    if (!w || !text) return;
    const float dt = engine::Time::unscaledDeltaTime();
    const LargeNumber& total = w->TotalCoins();
    if (armed > 0 && age < 0 && total > shownValue && !MotionSettings::ReduceMotion()) {
        from = shownValue;
        age = 0;
        armed = 0;
        onCountStarted.Invoke();
    }
    armed = armed > dt ? armed - dt : 0;
    if (age >= 0) age += dt;
    // A count ends at its time, or at once when the balance drops (a purchase) below its start.
    if (age < 0 || age >= kCountSeconds || total < from) {
        age = -1;
        shownValue = total;
        text->shown.clear();
        return;
    }
    const float p = engine::TweenEase::Evaluate(engine::Ease::OutCubic, age / kCountSeconds);
    shownValue = from + (total - from) * LargeNumber(p);
    text->shown = CalcUtils::FormatNumber(shownValue);
}

} // namespace content
