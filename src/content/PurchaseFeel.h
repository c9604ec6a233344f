#pragma once
// The answer an upgrade button gives a purchase, beside its press pulse: the level label pops,
// the price counts up from the old price to the new one, and a "+1" rises from the button and
// fades ("+3" for an advertisement's three levels); an upgrade at its top wears a gold "MAX"
// badge. A purchase is the game's purchase answer (SoundManager::requested) followed by a rise of
// the button's shown level, so whatever bought it (money, an advertisement) is answered the same
// way and a map switch is not taken for one, and
// it changes nothing the game reads: the count is drawn in the label's `shown` text while the
// label's own text holds the new price. Eased and short (0.3-0.4 s); nothing under reduced
// motion but the badge. Sits on the upgrade button's face; AddPurchaseFeel builds its parts.

#include "core/LargeNumber.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class UI_Purchasable;

namespace content {

class PurchaseFeel : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kCountSeconds = 0.35f;
    static constexpr float kRiseSeconds = 0.4f;

    engine::Ref<engine::Text> plusOne;
    engine::Ref<engine::GameObject> maxBadge;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Answer(int levels);
    void Animate(float t);
    void Finish();

    engine::Ref<UI_Purchasable> upgrade;
    int lastLevel = 0;
    bool lastMax = false;
    LargeNumber fromPrice;
    LargeNumber toPrice;
    float age = -1; // seconds since the purchase; negative while nothing plays
    bool purchaseHeard = false;
    engine::Subscription listener_;
};

// Builds the "+1" (name + ".PlusOne") on the face, the badge (name + ".Max") over it in the
// face's parent, and the feel.
PurchaseFeel& AddPurchaseFeel(engine::GameObject& face, const std::string& name);

} // namespace content
