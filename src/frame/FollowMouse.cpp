#include "frame/FollowMouse.h"

#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"

void FollowMouse::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }
void FollowMouse::Start() { Follow(); }
void FollowMouse::Update() { Follow(); }

void FollowMouse::Follow() {
    if (!rectTransform) return;
    const engine::Vector3 p = engine::Input::mousePosition();
    rectTransform->SetPosition({p.x, p.y, 0});
}
