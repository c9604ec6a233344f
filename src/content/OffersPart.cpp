// The boost offers: one first-time panel per boost ("FirstTime.<boost>", with its buttons
// "FirstTime.<boost>.Get" and "FirstTime.<boost>.Close"), the two pop-up offers ("Popup.Combo",
// "Popup.Extended", each with ".Get" and ".Close") and the controller that opens the pop-ups in
// turn. <boost> is AutoClick, ColoredPasta, DoubleKnife or DoubleIncome.
//
// Each panel is a canvas of its own (open while enabled) over the game, under the ad screens: a
// shade that keeps taps off the board, and a card with the boost's picture (the boost's own
// sprite, the same picture as its button), its name, one sentence of what it does and for how
// long, and the two buttons. The combo card shows both boosts side by side. The controller comes
// last: it gathers the boosts and the panels when it is created.
#include "boosts/BoostOfferText.h"
#include "boosts/ComboRewarded.h"
#include "boosts/ExtendedRewarded.h"
#include "boosts/FirstTimePanel.h"
#include "boosts/PopupRewardController.h"
#include "boosts/RewardedBehaviours.h"
#include "boosts/Timer.h"
#include "content/MainSceneParts.h"
#include "content/OfferCaption.h"
#include "content/PanelFit.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "core/RemoteData.h"
#include "frame/ModalPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace content {

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kOfferOrder = 55; // over the HUD and the win panel, under the ad screens
constexpr Vector2 kCardSize{900, 1100};

// The public boost names, in the order their panels are built.
constexpr const char* kBoostNames[] = {"AutoClick", "ColoredPasta", "DoubleKnife", "DoubleIncome"};

RewardedBehaviours* FindBoost(engine::GameObject& canvas, const std::string& publicName) {
    for (const auto& child : canvas.children())
        if (child->name() == "Boost." + publicName) return child->GetComponent<RewardedBehaviours>();
    return nullptr;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                    const std::string& text, int fontSize) {
    engine::Text& label = MakeLabel(parent, name, anchor, size, {}, text, fontSize);
    label.color = UiStyle::kInk;
    return label;
}

struct Card {
    engine::GameObject& root; // the canvas object, inactive until its fields are set
    engine::GameObject& card;
    engine::Button& get;
    engine::Button& close;
};

// A hidden canvas with the shade, the card, its header and the two buttons.
Card BuildCard(engine::GameObject& parent, const std::string& name, const std::string& header, Vector2 size) {
    engine::GameObject& root = MakeCanvas(parent, name, kOfferOrder);
    root.SetActive(false);
    root.GetComponent<engine::Canvas>()->SetEnabled(false);
    MakeFullPanel(root, name + ".Shade", UiStyle::kShade);
    engine::GameObject& card = MakeCard(root, name + ".Card", {0.5f, 0.5f}, size, {}).gameObject();
    Label(card, name + ".Header", {0.5f, 0.91f}, {size.x - 60, 110}, header, 64);
    engine::Button& get = MakeButton(card, name + ".Get", {0.5f, 0.19f}, {560, 140}, {}, "Watch ad", UiStyle::kGo);
    engine::Button& close = MakeButton(card, name + ".Close", {0.5f, 0.065f}, {400, 96}, {}, "No thanks", UiStyle::kQuiet);
    for (engine::Button* b : {&get, &close})
        if (auto* caption = b->GetComponentInChildren<engine::Text>(true)) caption->fontSize = b == &get ? 54 : 44;
    auto& modal = root.AddComponent<ModalPanel>();
    modal.canvas = root.GetComponent<engine::Canvas>();
    modal.closeButton = &close;
    card.AddComponent<PanelFit>();
    return {root, card, get, close};
}

engine::Image& Picture(engine::GameObject& card, const std::string& name, Vector2 anchor, float size) {
    engine::Image& picture = MakePanel(card, name, anchor, {size, size}, {}, UiStyle::kAction);
    picture.raycastTarget = false;
    return picture;
}

OfferCaption& Caption(engine::GameObject& card, const std::string& suffix, float x, Vector2 nameSize,
                      Vector2 textSize, int textFont, float top) {
    const std::string base = card.parent()->name();
    auto& caption = card.AddComponent<OfferCaption>();
    caption.title = &Label(card, base + ".Name" + suffix, {x, top}, nameSize, "", 56);
    caption.sentence = &Label(card, base + ".Text" + suffix, {x, top - 0.11f}, textSize, "", textFont);
    return caption;
}

void BuildFirstTimePanel(engine::GameObject& parent, RewardedBehaviours& boost, const std::string& publicName) {
    Card c = BuildCard(parent, "FirstTime." + publicName, "New boost!", kCardSize);
    Picture(c.card, c.root.name() + ".Picture", {0.5f, 0.66f}, 320).sprite = boost.GetImage();
    engine::Ref<RewardedBehaviours> ref(&boost);
    Caption(c.card, "", 0.5f, {840, 90}, {780, 150}, 42, 0.46f).boost = [ref] { return ref.Get(); };
    auto& panel = c.root.AddComponent<FirstTimePanel>();
    panel.rewardedButton = &boost;
    panel.getRewardButton = &c.get;
    panel.closeButton = &c.close;
    c.root.SetActive(true);
}

void BuildCombo(engine::GameObject& parent) {
    Card c = BuildCard(parent, "Popup.Combo", "Two boosts, one ad!", {960, 1150});
    auto& combo = c.root.AddComponent<ComboRewarded>();
    combo.order = 0;
    combo.getRewardButton = &c.get;
    combo.closeButton = &c.close;
    engine::Ref<ComboRewarded> ref(&combo);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? 0.27f : 0.73f;
        const std::string suffix = "." + std::to_string(i + 1);
        combo.comboImageList.emplace_back(&Picture(c.card, "Popup.Combo.Picture" + suffix, {x, 0.68f}, 280));
        Caption(c.card, suffix, x, {440, 80}, {420, 200}, 36, 0.50f).boost = [ref, i]() -> const RewardedBehaviours* {
            const ComboRewarded* panel = ref.Get();
            if (!panel) return nullptr;
            const auto offered = panel->Offered();
            return static_cast<std::size_t>(i) < offered.size() ? offered[static_cast<std::size_t>(i)] : nullptr;
        };
    }
    c.root.SetActive(true);
}

void BuildExtended(engine::GameObject& parent) {
    Card c = BuildCard(parent, "Popup.Extended", "Extra time!", kCardSize);
    auto& extended = c.root.AddComponent<ExtendedRewarded>();
    extended.order = 1;
    extended.getRewardButton = &c.get;
    extended.closeButton = &c.close;
    extended.image = &Picture(c.card, "Popup.Extended.Picture", {0.5f, 0.66f}, 320);
    engine::Ref<ExtendedRewarded> ref(&extended);
    OfferCaption& caption = Caption(c.card, "", 0.5f, {840, 90}, {780, 150}, 42, 0.46f);
    caption.boost = [ref] { return ref ? ref->PickedReward() : nullptr; };
    caption.extraSeconds = [] { return RemoteData::ExtendedRewardAdditionTime; };
    c.root.SetActive(true);
}
} // namespace

void BuildOffers(MainSceneRoots& roots) {
    engine::GameObject& holder = roots.canvas.CreateChild("Offers");
    for (const char* name : kBoostNames) {
        if (RewardedBehaviours* boost = FindBoost(roots.canvas, name)) BuildFirstTimePanel(holder, *boost, name);
        else engine::Log::Error(std::string("offers: no boost Boost.") + name + " to introduce");
    }
    BuildCombo(holder);
    BuildExtended(holder);
    engine::GameObject& controller = holder.CreateChild("PopupRewardController");
    controller.AddComponent<Timer>();
    controller.AddComponent<PopupRewardController>();
}

} // namespace content
