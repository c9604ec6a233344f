#pragma once
// The interface's answer to a big payout and to a new map. Money a mission, the offline
// earnings or an advertisement pays (the balance's count-up starting) sends a spray of coins from
// the middle of the screen to the balance (about a third of a second, each coin a little after
// the one before); buying the next map throws a burst of confetti over the board while the
// switch begins. It follows the game's answers (SoundManager::requested), so it plays whether
// sound is on or not, and nothing plays under reduced motion. Sits on the coins' overlay canvas; each set of
// pieces flies in its own holder's reference units.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "services/SoundEffect.h"

namespace engine {
class RectTransform;
}

namespace content {

class BalanceCountUp;
class FlyingSprites;

class PayoutFeel : public engine::Component {
public:
    static constexpr int kCoins = 10;
    static constexpr int kConfetti = 36;

    engine::Ref<FlyingSprites> coins;
    engine::Ref<FlyingSprites> confetti;
    engine::Ref<engine::RectTransform> balance;
    engine::Ref<BalanceCountUp> countUp;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(SoundEffect effect);
    void SprayCoins();
    void ThrowConfetti();

    engine::Subscription listener_;
    engine::Subscription countListener_;
    unsigned throws_ = 0; // varies each burst without the game's random numbers
};

} // namespace content
