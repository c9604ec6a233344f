// The four boost buttons in a column on the left of the screen, between the upgrade panel and
// the HUD: "Boost.AutoClick", "Boost.ColoredPasta", "Boost.DoubleKnife", "Boost.DoubleIncome",
// each with its countdown "Boost.<name>.Timer". The boost component sits on an always-active
// holder of the same name (the runner's state lists boosts by it); its button row below is
// hidden while the boost is locked, until its first-time panel (OffersPart.cpp) introduces it.
// All four count into one daily key, so one mission can ask for boosts of any kind.
#include "boosts/AutoClick.h"
#include "boosts/BuffEffect.h"
#include "boosts/ColoredPasta.h"
#include "boosts/DoubleIncome.h"
#include "boosts/DoubleKnife.h"
#include "boosts/RewardedBehaviours.h"
#include "boosts/Timer.h"
#include "content/BoostLockedLook.h"
#include "content/DailyCountKeys.h"
#include "content/MainSceneParts.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <type_traits>

namespace content {

using engine::Color;

namespace {
constexpr Color kEffect{1.0f, 0.85f, 0.30f, 0.6f};
constexpr Color kRadial{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color kCaption{1.0f, 0.97f, 0.88f, 1.0f};
constexpr float kSize = 150.0f;
constexpr float kGlow = 22.0f;
// Beside the map arrow on the left edge (x 30-190 at mid height), not over it.
constexpr float kLeft = 270.0f;
constexpr float kTop = 1330.0f;
constexpr float kGap = 190.0f;

// Holder (component, timer) > row (hidden while locked) > decoration, button > label.
// A grey card with the boost's picture and the cap count it opens at, shown while it is locked.
BoostLockedLook& AddLockedLook(engine::GameObject& holder, RewardedBehaviours& boost, const std::string& name) {
    engine::Image& card = MakeFullPanel(holder, name + ".Locked", UiStyle::kLocked);
    card.sprite = name + ".Locked";
    card.raycastTarget = false;
    engine::Text& caption = MakeLabel(card.gameObject(), name + ".Locked.Caps", {0.5f, 0.16f}, {kSize, 44}, {}, "", 32);
    caption.color = {1, 1, 1, 1};
    auto& look = holder.AddComponent<BoostLockedLook>();
    look.boost = &boost;
    look.look = &card.gameObject();
    look.caption = &caption;
    return look;
}

template <class Boost>
Boost& AddBoost(engine::GameObject& canvas, const char* shortName, int row, RewardedType type,
                const std::shared_ptr<const MissionProgressKeyData>& key, bool withRadial, const char* effectWords) {
    const std::string name = std::string("Boost.") + shortName;
    engine::GameObject& holder = canvas.CreateChild(name);
    holder.SetActive(false);
    holder.AddComponent<engine::RectTransform>().SetBox({0.0f, 0.0f}, {kSize, kSize},
                                                        {kLeft, kTop - kGap * static_cast<float>(row)});
    engine::GameObject& slot = holder.CreateChild(name + ".Row");
    slot.AddComponent<engine::RectTransform>().StretchToParent();
    // A running boost's glow: a rounded card a little larger than the button, so it rings the
    // button's rounded corners instead of filling them in with its own square ones.
    engine::Image& effect = MakePanel(slot, name + ".Effect", {0.5f, 0.5f}, {kSize + kGlow, kSize + kGlow}, {}, kEffect);
    effect.sprite = "glow";
    effect.raycastTarget = false;
    auto& buff = effect.gameObject().AddComponent<BuffEffect>();
    effect.gameObject().SetActive(false);
    engine::Button& button = MakeButton(slot, name, {0.5f, 0.5f}, {kSize, kSize}, {}, "", UiStyle::kAction);
    // What it does, in a few words, over the card whether it is locked or not.
    engine::Text& words = MakeLabel(holder, name + ".Effect.Caption", {0.5f, 1.0f}, {kSize + 20, 40}, {0, 22}, effectWords, 28);
    words.color = kCaption;

    holder.AddComponent<Timer>();
    auto& boost = holder.AddComponent<Boost>();
    boost.buttonsParent = &slot;
    boost.image = button.gameObject().GetComponent<engine::Image>();
    boost.popupSprite = name + ".Popup";
    boost.activeSprite = name + ".Active";
    boost.inactiveSprite = name + ".Inactive";
    if (auto* picture = boost.image.Get()) picture->sprite = boost.activeSprite;
    boost.backgroundEffect = &buff;
    boost.rewardedType = type;
    boost.keyData = key;
    if (withRadial) {
        engine::Image& radial = MakeFullPanel(slot, name + ".Radial", kRadial);
        // Named, so the window rounds it as it rounds the button under it.
        radial.sprite = "radial";
        radial.raycastTarget = false;
        radial.type = engine::ImageType::Filled;
        radial.gameObject().SetActive(false);
        if constexpr (std::is_same_v<Boost, DoubleIncome>) boost.tempRadial = &radial;
    }
    // While it runs the picture steps back and the countdown stands large in the middle, over
    // the button rather than on it, so the running (unpressable) button's shade leaves it bright.
    engine::Text& timerText = MakeLabel(slot, name + ".Timer", {0.5f, 0.5f}, {kSize, 70}, {}, "", 52);
    timerText.SetEnabled(false);
    boost.timerText = &timerText;
    BoostLockedLook& look = AddLockedLook(holder, boost, name);
    look.row = &slot;
    look.effectWords = &words.gameObject();
    holder.SetActive(true);
    return boost;
}
} // namespace

void BuildBoosts(MainSceneRoots& roots) {
    auto key = std::make_shared<MissionProgressKeyData>();
    key->progressKey = kBoostCountKey;
    engine::GameObject& canvas = roots.canvas;
    AddBoost<AutoClick>(canvas, "AutoClick", 0, RewardedType::AutoClick, key, false, "Auto tap");
    AddBoost<ColoredPasta>(canvas, "ColoredPasta", 1, RewardedType::SpecialPasta, key, false, "Golden x2");
    AddBoost<DoubleKnife>(canvas, "DoubleKnife", 2, RewardedType::DoubleKnife, key, false, "2nd knife");
    AddBoost<DoubleIncome>(canvas, "DoubleIncome", 3, RewardedType::DoubleIncome, key, true, "x2 income");
}

} // namespace content
