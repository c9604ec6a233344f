#include "content/UiBuilder.h"

#include "content/FadingNotice.h"
#include "content/UiStyle.h"
#include "frame/GenericTweenUI.h"
#include "frame/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
GameObject& MakeBox(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& go = parent.CreateChild(name);
    go.AddComponent<engine::RectTransform>().SetBox(anchor, size, position);
    return go;
}
} // namespace

GameObject& MakeCanvas(GameObject& parent, const std::string& name, int sortingOrder) {
    GameObject& go = parent.CreateChild(name);
    go.AddComponent<engine::RectTransform>().StretchToParent();
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.overrideSorting = true;
    return go;
}

engine::Image& MakePanel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                         Color color) {
    auto& image = MakeBox(parent, name, anchor, size, position).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& MakeCard(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    engine::Image& card = MakePanel(parent, name, anchor, size, position, UiStyle::kCard);
    card.sprite = "card";
    return card;
}

engine::Image& MakeFullPanel(GameObject& parent, const std::string& name, Color color) {
    GameObject& go = parent.CreateChild(name);
    go.AddComponent<engine::RectTransform>().StretchToParent();
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& MakeLabel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                        const std::string& text, int fontSize) {
    auto& label = MakeBox(parent, name, anchor, size, position).AddComponent<engine::Text>();
    label.text = Mirel::UI::Strings::Text(text);
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                           Vector2 position, const std::string& caption, Color color) {
    GameObject& go = MakeBox(parent, name, anchor, size, position);
    go.AddComponent<engine::Image>().color = color;
    auto& button = go.AddComponent<engine::Button>();
    if (!caption.empty()) {
        GameObject& captionObject = go.CreateChild(name + ".Caption");
        captionObject.AddComponent<engine::RectTransform>().StretchToParent();
        auto& text = captionObject.AddComponent<engine::Text>();
        text.text = Mirel::UI::Strings::Text(caption);
        text.raycastTarget = false;
    }
    return button;
}

FadingNotice& MakeNotice(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                         int fontSize) {
    constexpr Color kBacking{0.12f, 0.10f, 0.08f, 0.88f};
    constexpr Color kLetters{1.0f, 0.92f, 0.55f, 1.0f};
    engine::Image& backing = MakePanel(parent, name, anchor, size, position, kBacking);
    backing.sprite = "notice"; // a rounded card
    backing.raycastTarget = false;
    engine::Text& text = MakeLabel(backing.gameObject(), name + ".Text", {0.5f, 0.5f}, size, {}, "", fontSize);
    text.color = kLetters;
    auto& notice = backing.gameObject().AddComponent<FadingNotice>();
    notice.backing = &backing;
    notice.text = &text;
    notice.backingColour = kBacking;
    notice.textColour = kLetters;
    backing.gameObject().SetActive(false);
    return notice;
}

void AddBreathing(GameObject& element, float growth, float seconds) {
    auto& breathe = element.AddComponent<Mirel::UI::GenericTweenUI>();
    breathe.posChange = false;
    breathe.scaleChange = true;
    breathe.endScale = {growth, growth, 1};
    breathe.animationTime = seconds;
    breathe.animationEase = engine::Ease::InOutSine;
    breathe.canLoop = true;
}

} // namespace content
