// The offline-earnings panel "Offline": a canvas of its own over the HUD, the boosts and the
// start screen, under the ad screens (a rewarded video asked for here covers it). A dark backdrop
// catches every press, so a tap beside the card never reaches the board. On the card, top down:
// the hours away ("Offline.Hours"), the amount ("Offline.Earning"), the receipt line that explains
// it ("Offline.Receipt"), the advertisement button ("Offline.Claim", "CLAIM 2x") and the plain one
// ("Offline.GetOnly", "Get Only 10.5K"). OfflineEarning fills the texts when it opens the panel.
#include "boosts/OfflineEarning.h"
#include "content/MainSceneParts.h"
#include "content/PanelFit.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "frame/ModalPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace content {

using engine::Color;

namespace {
constexpr int kOfflineOrder = 65; // over the HUD, the other panels and the settings (60), under the ad screens (100)

// The captions are the panel's own texts, which OfflineEarning writes (not interface captions to
// look up), so the buttons get them as plain labels.
engine::Text& Caption(engine::Button& button, const std::string& name, engine::Vector2 size, int fontSize) {
    return MakeLabel(button.gameObject(), name + ".Caption", {0.5f, 0.5f}, size, {}, "", fontSize);
}
} // namespace

void BuildOffline(MainSceneRoots& roots) {
    engine::GameObject& panel = MakeCanvas(roots.canvas, "Offline", kOfflineOrder);
    MakeFullPanel(panel, "Offline.Backdrop", UiStyle::kShade);
    engine::GameObject& card = MakeCard(panel, "Offline.Card", {0.5f, 0.5f}, {880, 860}, {0, 40}).gameObject();

    engine::Text& hours = MakeLabel(card, "Offline.Hours", {0.5f, 0.86f}, {840, 130}, {}, "", 54);
    hours.color = UiStyle::kInk;
    engine::Text& amount = MakeLabel(card, "Offline.Earning", {0.5f, 0.66f}, {840, 170}, {}, "", 120);
    amount.color = UiStyle::kGold;
    engine::Text& receipt = MakeLabel(card, "Offline.Receipt", {0.5f, 0.49f}, {850, 110}, {}, "", 32);
    receipt.color = UiStyle::kInkMuted;

    engine::Button& claim = MakeButton(card, "Offline.Claim", {0.5f, 0.29f}, {620, 150}, {}, "", UiStyle::kGo);
    engine::Button& getOnly = MakeButton(card, "Offline.GetOnly", {0.5f, 0.10f}, {560, 100}, {}, "", UiStyle::kSecondary);

    auto& offline = panel.AddComponent<OfflineEarning>();
    offline.hourText = &hours;
    offline.earningText = &amount;
    offline.receiptText = &receipt;
    offline.claimText = &Caption(claim, "Offline.Claim", {620, 150}, 60);
    offline.getOnlyText = &Caption(getOnly, "Offline.GetOnly", {560, 100}, 40);
    offline.getOnlyText->color = UiStyle::kInk;
    offline.claimButton = &claim;
    offline.getOnlyButton = &getOnly;
    // The plain amount is the panel's decline: the back key takes it, as "Get Only" does.
    auto& modal = panel.AddComponent<ModalPanel>();
    modal.canvas = panel.GetComponent<engine::Canvas>();
    modal.closeButton = &getOnly;
    card.AddComponent<PanelFit>();
}

} // namespace content
