#pragma once
// Makes the balance count up to a big payout instead of jumping to it: after a mission claim, an
// offline claim or an advertisement's reward the balance label draws a number that climbs from
// what it showed to the new balance in 0.4 s (eased, and following any cut that pays meanwhile).
// Every other change shows at once. Only what the window draws changes (the label's `shown`
// text); the label's text, which the game and the runner read, is the balance itself. Nothing
// counts under reduced motion. Sits on the "Balance" object beside its CoinTween.

#include "core/LargeNumber.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

class CoinManager;

namespace content {

class BalanceCountUp : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.4f;
    // A payout's intake may come a frame after the answer that announces it.
    static constexpr float kArmedSeconds = 0.25f;

    engine::Ref<engine::Text> label;
    // A count begins: a payout has added money (the coins fly to the balance then).
    engine::Event<> onCountStarted;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Ref<CoinManager> wallet;
    engine::Subscription listener_;
    LargeNumber shownValue;
    LargeNumber from;
    float armed = 0;
    float age = -1; // seconds into a count; negative while none runs
};

} // namespace content
