/*
 * Recognises a purchase by two signs together, a purchase sound request and a change in the
 * button's shown state, and plays a short animation for it. The subscription only raises a flag;
 * LateUpdate then compares the button with what it kept from the frame before. The field age is
 * the clock: Answer sets it to 0, LateUpdate advances it and passes it to Animate, and Finish
 * makes it negative again and restores the labels.
 */
#include "content/PurchaseFeel.h"

#include "content/UiBuilder.h"
#include "core/CalcUtils.h"
#include "ui/UI_Purchasable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenEase.h"
#include "services/MotionSettings.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
constexpr engine::Color kGold{1.0f, 0.80f, 0.25f, 1.0f};
constexpr engine::Color kBadgeInk{0.35f, 0.2f, 0.0f, 1.0f};
constexpr float kRise = 120.0f; // reference units the "+1" climbs
constexpr float kPop = 0.35f;   // the level label grows by this much at the top of its pop
} // namespace

PurchaseFeel& AddPurchaseFeel(engine::GameObject& face, const std::string& name) {
    engine::Text& plus = MakeLabel(face, name + ".PlusOne", {0.5f, 0.9f}, {200, 80}, {}, "+1", 60);
    plus.color = kGold;
    plus.outline = 0.08f;
    plus.gameObject().SetActive(false);
    // Beside the face, over its price, so the finished button's dimming does not reach the badge.
    engine::GameObject& holder = face.parent() ? *face.parent() : face;
    const engine::RectTransform* faceRect = face.GetComponent<engine::RectTransform>();
    const engine::Vector2 anchor = faceRect ? faceRect->anchorMin : engine::Vector2{0.5f, 0.5f};
    // Turns a height of 0.41 up the face into an offset from its middle: a face 200 high gives 200
    // * -0.09 = -18.
    const float below = faceRect ? faceRect->sizeDelta.y * (0.41f - 0.5f) : 0.0f;
    engine::Image& badge = MakePanel(holder, name + ".Max", anchor, {230, 84},
                                     {faceRect ? faceRect->anchoredPosition.x : 0.0f, below}, kGold);
    badge.sprite = "notice"; // a rounded plate
    badge.raycastTarget = false;
    MakeLabel(badge.gameObject(), name + ".Max.Caption", {0.5f, 0.5f}, {230, 84}, {}, "MAX", 56).color = kBadgeInk;
    badge.gameObject().SetActive(false);
    auto& feel = face.AddComponent<PurchaseFeel>();
    feel.plusOne = &plus;
    feel.maxBadge = &badge.gameObject();
    return feel;
}

void PurchaseFeel::Awake() { upgrade = GetComponent<UI_Purchasable>(); }

void PurchaseFeel::OnEnable() {
    // Only notes the request, since the button may not show the new level yet; LateUpdate decides.
    listener_ = SoundManager::requested.Subscribe([this](SoundEffect effect) {
        if (effect == SoundEffect::Purchase || effect == SoundEffect::LevelMax) purchaseHeard = true;
    });
}

void PurchaseFeel::OnDisable() { listener_.Reset(); }

void PurchaseFeel::LateUpdate() {
    const UI_Purchasable* u = upgrade.Get();
    if (!u) return;
    const int level = u->ShownLevel();
    const bool max = u->State() == UI_Purchasable::ButtonState::Max;
    if (auto* badge = maxBadge.Get(); badge && badge->activeSelf() != max) badge->SetActive(max);
    // lastLevel is 0 until a first level has been seen, so that first sight never counts as a
    // rise. The second case catches a last purchase that turns the button to Max without raising
    // the shown level.
    const bool bought = purchaseHeard && lastLevel > 0 && level > 0 && (level > lastLevel || (max && !lastMax));
    // Dropped each frame, used or not, so that an old request cannot pair with a later level rise
    // that nobody bought.
    purchaseHeard = false;
    if (bought) {
        // toPrice still holds the price from before this purchase: going from 100 to 150 leaves
        // fromPrice 100 and toPrice 150. It must be copied before the next line overwrites it.
        fromPrice = toPrice;
        toPrice = u->Price();
        // From level 4 to 7 this gives 3; reaching Max with the level unchanged gives 0, raised to
        // 1.
        Answer(std::max(1, level - lastLevel));
    } else if (age < 0) {
        // Followed only while idle, so the count's end point holds still during an animation.
        toPrice = u->Price();
    }
    lastLevel = level;
    lastMax = max;
    if (age < 0) return;
    // Unscaled, so the animation runs its course even if the game's time is slowed or stopped.
    age += engine::Time::unscaledDeltaTime();
    if (age >= kRiseSeconds) Finish();
    else Animate(age);
}

void PurchaseFeel::Answer(int levels) {
    // Leaves age alone, so with nothing playing LateUpdate goes on treating the button as idle.
    if (MotionSettings::ReduceMotion()) return;
    age = 0;
    if (auto* plus = plusOne.Get()) {
        plus->text = "+" + std::to_string(levels);
        plus->gameObject().SetActive(true);
    }
    Animate(0);
}

void PurchaseFeel::Animate(float t) {
    const UI_Purchasable* u = upgrade.Get();
    if (auto* level = u ? u->levelText.Get() : nullptr) {
        const float p = std::min(1.0f, t / kPopSeconds);
        // The second factor shrinks as p grows, which puts the peak a little before half way; at p
        // = 0.5 the scale is 1 + 0.35 * 1 * 0.75, about 1.26.
        const float grow = 1.0f + kPop * std::sin(p * 3.14159265f) * (1.0f - p * 0.5f);
        level->transform().localScale = {grow, grow, 1};
    }
    if (auto* price = u ? u->moneyText.Get() : nullptr) {
        const float p = engine::TweenEase::Evaluate(engine::Ease::OutCubic, std::min(1.0f, t / kCountSeconds));
        const bool counts = fromPrice > LargeNumber() && toPrice > fromPrice && p < 1.0f;
        // Half way through the count OutCubic gives 0.875, so 100 to 200 reads 187.5 before
        // formatting. The empty string, used when the price did not rise or the count is over,
        // leaves the label to its own text.
        price->shown = counts ? CalcUtils::FormatNumber(fromPrice + (toPrice - fromPrice) * LargeNumber(p)) : std::string();
    }
    if (auto* plus = plusOne.Get()) {
        const float p = engine::TweenEase::Evaluate(engine::Ease::OutQuad, t / kRiseSeconds);
        plus->rectTransform()->anchoredPosition = {0, kRise * p};
        // Fades late in the climb: at half time p is 0.75, the label is 90 units up and its alpha
        // is about 0.44.
        plus->color.a = 1.0f - p * p;
    }
}

void PurchaseFeel::Finish() {
    age = -1;
    const UI_Purchasable* u = upgrade.Get();
    if (auto* level = u ? u->levelText.Get() : nullptr) level->transform().localScale = {1, 1, 1};
    if (auto* price = u ? u->moneyText.Get() : nullptr) price->shown.clear();
    if (auto* plus = plusOne.Get()) plus->gameObject().SetActive(false);
}

} // namespace content
