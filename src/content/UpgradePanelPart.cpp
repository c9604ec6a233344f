// The upgrade panel at the bottom of the screen: three buttons (more caps, knife speed, income
// per cut), each with its level, its price and, under the price, its advertisement version. Object
// names are the ones scripts press and read: "Upgrade.Count", "Upgrade.Count.Ad",
// "Upgrade.Count.Level", "Upgrade.Count.Price", "Upgrade.Count.Free", and the same for Speed and
// Income. All three count into one daily key, so one mission can ask for upgrades of any kind.
// Under the panel stands "UpgradePanel.Complete" (with "UpgradePanel.Complete.Title" and
// ".Text"), shown once a finished map's panel has slid away.
#include "content/BoardCompleteLook.h"
#include "content/DailyCountKeys.h"
#include "content/MainSceneParts.h"
#include "content/PressPulse.h"
#include "content/PurchaseFeel.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "ui/UI_Income.h"
#include "ui/UI_Speed.h"
#include "ui/UI_Unlock.h"
#include "ui/UI_UpgradePanel.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace content {

using engine::Color;

namespace {
// The panel's bottom edge sits above the banner.
constexpr float kPanelBottom = 110.0f;
constexpr float kPanelHeight = 340.0f;

struct UpgradeSlot {
    const char* name; // "Count" -> "Upgrade.Count"
    const char* title;
    float anchorX;
};

template <class Upgrade>
void AddUpgrade(engine::GameObject& panel, const UpgradeSlot& slot, RewardedType type,
                const std::shared_ptr<const MissionProgressKeyData>& key) {
    const std::string name = std::string("Upgrade.") + slot.name;
    engine::Button& purchase = MakeButton(panel, name, {slot.anchorX, 0.5f}, {320, 300}, {}, "", UiStyle::kAccent);
    engine::GameObject& face = purchase.gameObject();
    MakeLabel(face, name + ".Title", {0.5f, 0.86f}, {300, 60}, {}, slot.title, 44);
    engine::Text& level = MakeLabel(face, name + ".Level", {0.5f, 0.65f}, {300, 56}, {}, "", 40);
    engine::Text& price = MakeLabel(face, name + ".Price", {0.5f, 0.41f}, {300, 70}, {}, "", 50);

    // Under the price, so the money price stays readable beside the advertisement offer.
    engine::Button& ad = MakeButton(face, name + ".Ad", {0.5f, 0.14f}, {280, 74}, {}, "", UiStyle::kGo);
    engine::Text& free = MakeLabel(ad.gameObject(), name + ".Free", {0.5f, 0.5f}, {280, 74}, {}, "FREE", 40);
    ad.gameObject().SetActive(false);

    auto& upgrade = face.AddComponent<Upgrade>();
    upgrade.rewardedType = type;
    upgrade.purchaseButton = &purchase;
    face.AddComponent<PressPulse>().alsoOn = &ad;
    upgrade.adButton = &ad;
    upgrade.levelText = &level;
    upgrade.moneyText = &price;
    upgrade.freeText = &free;
    upgrade.keyData = key;
    AddPurchaseFeel(face, name);
}

// A label over a band of its parent: from `low` to `high` (fractions), inset at the sides.
void Stretch(engine::Text& label, engine::Vector2 low, engine::Vector2 high) {
    engine::RectTransform* rt = label.rectTransform();
    rt->anchorMin = low;
    rt->anchorMax = high;
    rt->sizeDelta = {-40, 0};
    rt->anchoredPosition = {};
}

// Under the panel, which slides off it: the card shows from the moment a finished map's panel
// starts to leave.
BoardCompleteLook& BuildCompleteCard(engine::GameObject& canvas) {
    engine::GameObject& holder = canvas.CreateChild("UpgradePanel.Complete.Holder");
    holder.AddComponent<engine::RectTransform>().StretchToParent();
    engine::Image& card = MakePanel(holder, "UpgradePanel.Complete", {0.5f, kPanelBottom / 1920.0f}, {1000, 300},
                                    {0, 20}, UiStyle::kPanelSeeThrough);
    card.sprite = "complete"; // a rounded card
    card.rectTransform()->pivot = {0.5f, 0.0f};
    engine::Text& title = MakeLabel(card.gameObject(), "UpgradePanel.Complete.Title", {0.5f, 0.5f}, {0, 0}, {},
                                    "Board complete!", 64);
    Stretch(title, {0.0f, 0.55f}, {1.0f, 0.95f});
    title.color = UiStyle::kBrightGold;
    engine::Text& text = MakeLabel(card.gameObject(), "UpgradePanel.Complete.Text", {0.5f, 0.5f}, {0, 0}, {}, "", 38);
    Stretch(text, {0.0f, 0.08f}, {1.0f, 0.55f});
    card.gameObject().SetActive(false);
    auto& look = holder.AddComponent<BoardCompleteLook>();
    look.card = &card.gameObject();
    look.text = &text;
    return look;
}
} // namespace

void BuildUpgradePanel(MainSceneRoots& roots) {
    BoardCompleteLook& complete = BuildCompleteCard(roots.canvas);
    engine::Image& background = MakePanel(roots.canvas, "UpgradePanel", {0.5f, kPanelBottom / 1920.0f},
                                          {1080, kPanelHeight}, {}, UiStyle::kPanel);
    // Pivot at the bottom edge, so the open panel stands at (0, 0) and the closed one below.
    background.rectTransform()->pivot = {0.5f, 0.0f};
    auto& panel = background.gameObject().AddComponent<UI_UpgradePanel>();
    complete.upgradePanel = &panel;
    panel.tweenDuration = 0.5f;
    panel.closedPosition = {0.0f, -(kPanelBottom + kPanelHeight + 20.0f)};

    auto key = std::make_shared<MissionProgressKeyData>();
    key->progressKey = kUpgradeCountKey;
    engine::GameObject& row = background.gameObject();
    // Each title says what one level does.
    AddUpgrade<UI_Unlock>(row, {"Count", "+1 cap", 1.0f / 6}, RewardedType::Count, key);
    AddUpgrade<UI_Speed>(row, {"Speed", "Faster knife", 0.5f}, RewardedType::Speed, key);
    AddUpgrade<UI_Income>(row, {"Income", "More per cut", 5.0f / 6}, RewardedType::Income, key);
}

} // namespace content
