#include "frame/FollowMouse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks

void FollowMouse::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }
void FollowMouse::Start() { Follow(); }
void FollowMouse::Update() { Follow(); }

void FollowMouse::Follow() {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    const engine::Vector3 p = engine::Input::mousePosition();
    const Inputs now = InputsNow(*rt, p);
    if (haveLast_ && now == lastInputs_) {
        rt->anchoredPosition = lastResult_;
        return;
    }
    rt->SetPosition({p.x, p.y, 0});
    haveLast_ = canvas_ != nullptr;
    lastInputs_ = now;
    lastResult_ = rt->anchoredPosition;
}

FollowMouse::Inputs FollowMouse::InputsNow(const engine::RectTransform& rt, const engine::Vector3& pointer) {
    const std::uint64_t structure = engine::GameObject::StructureVersion();
    if (canvasFoundAt_ != structure) {
        const engine::GameObject* up = gameObject().parent();
        const engine::Canvas* c = up ? up->GetComponent<engine::Canvas>() : nullptr;
        canvas_ = c && c->isRootCanvas() ? c : nullptr;
        canvasFoundAt_ = structure;
    }
    if (!canvas_) return {};
    const engine::Vector3& scale = transform().localScale;
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return {static_cast<std::uint32_t>(structure), static_cast<std::uint32_t>(structure >> 32),
            static_cast<std::uint32_t>(engine::Screen::width()), static_cast<std::uint32_t>(engine::Screen::height()),
            bits(canvas_->referenceResolution.x), bits(canvas_->referenceResolution.y), bits(canvas_->matchWidthOrHeight),
            bits(pointer.x), bits(pointer.y), bits(rt.anchorMin.x), bits(rt.anchorMin.y), bits(rt.anchorMax.x),
            bits(rt.anchorMax.y), bits(rt.pivot.x), bits(rt.pivot.y), bits(rt.sizeDelta.x), bits(rt.sizeDelta.y),
            bits(rt.anchoredPosition.x), bits(rt.anchoredPosition.y), bits(scale.x), bits(scale.y)};
}
