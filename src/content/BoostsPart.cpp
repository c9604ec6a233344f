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
#include "boosts/Timer.h"
#include "content/DailyCountKeys.h"
#include "content/MainSceneParts.h"
#include "content/UiBuilder.h"
#include "missions/MissionProgressKeyData.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

#include <memory>
#include <string>
#include <type_traits>

namespace content {

using engine::Color;

namespace {
constexpr Color kBoostButton{0.30f, 0.55f, 0.95f, 1.0f};
constexpr Color kEffect{1.0f, 0.85f, 0.30f, 0.6f};
constexpr Color kRadial{1.0f, 1.0f, 1.0f, 0.45f};
constexpr float kSize = 150.0f;
// Beside the map arrow on the left edge (x 30-190 at mid height), not over it.
constexpr float kLeft = 270.0f;
constexpr float kTop = 1330.0f;
constexpr float kGap = 190.0f;

// Holder (component, timer) > row (hidden while locked) > decoration, button > label.
template <class Boost>
Boost& AddBoost(engine::GameObject& canvas, const char* shortName, int row, RewardedType type,
                const std::shared_ptr<const MissionProgressKeyData>& key, bool withRadial) {
    const std::string name = std::string("Boost.") + shortName;
    engine::GameObject& holder = canvas.CreateChild(name);
    holder.SetActive(false);
    holder.AddComponent<engine::RectTransform>().SetBox({0.0f, 0.0f}, {kSize, kSize},
                                                        {kLeft, kTop - kGap * static_cast<float>(row)});
    engine::GameObject& slot = holder.CreateChild(name + ".Row");
    slot.AddComponent<engine::RectTransform>().StretchToParent();
    engine::Image& effect = MakeFullPanel(slot, name + ".Effect", kEffect);
    auto& buff = effect.gameObject().AddComponent<BuffEffect>();
    effect.gameObject().SetActive(false);
    engine::Button& button = MakeButton(slot, name, {0.5f, 0.5f}, {kSize, kSize}, {}, "", kBoostButton);
    engine::Text& timerText = MakeLabel(button.gameObject(), name + ".Timer", {0.5f, 0.2f}, {kSize, 50}, {}, "", 36);
    timerText.SetEnabled(false);

    holder.AddComponent<Timer>();
    auto& boost = holder.AddComponent<Boost>();
    boost.buttonsParent = &slot;
    boost.image = button.gameObject().GetComponent<engine::Image>();
    boost.popupSprite = name + ".Popup";
    boost.activeSprite = name + ".Active";
    boost.inactiveSprite = name + ".Inactive";
    if (auto* picture = boost.image.Get()) picture->sprite = boost.activeSprite;
    boost.timerText = &timerText;
    boost.backgroundEffect = &buff;
    boost.rewardedType = type;
    boost.keyData = key;
    if (withRadial) {
        engine::Image& radial = MakeFullPanel(slot, name + ".Radial", kRadial);
        radial.raycastTarget = false;
        radial.type = engine::ImageType::Filled;
        radial.gameObject().SetActive(false);
        if constexpr (std::is_same_v<Boost, DoubleIncome>) boost.tempRadial = &radial;
    }
    holder.SetActive(true);
    return boost;
}
} // namespace

void BuildBoosts(MainSceneRoots& roots) {
    auto key = std::make_shared<MissionProgressKeyData>();
    key->progressKey = kBoostCountKey;
    engine::GameObject& canvas = roots.canvas;
    AddBoost<AutoClick>(canvas, "AutoClick", 0, RewardedType::AutoClick, key, false);
    AddBoost<ColoredPasta>(canvas, "ColoredPasta", 1, RewardedType::SpecialPasta, key, false);
    AddBoost<DoubleKnife>(canvas, "DoubleKnife", 2, RewardedType::DoubleKnife, key, false);
    AddBoost<DoubleIncome>(canvas, "DoubleIncome", 3, RewardedType::DoubleIncome, key, true);
}

} // namespace content
