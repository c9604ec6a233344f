#include "frame/FollowMouse.h"

#include "platform/Input.h"
#include "platform/RectTransform.h"

void FollowMouse::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }
void FollowMouse::Start() { Follow(); }
void FollowMouse::Update() { Follow(); }

void FollowMouse::Follow() {
    if (!rectTransform) return;
    const engine::Vector3 p = engine::Input::mousePosition();
    rectTransform->SetPosition({p.x, p.y, 0});
}
