#include "content/PulseWhileInteractable.h"

#include "frame/GenericTweenUI.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"

namespace content {

void PulseWhileInteractable::Awake() {
    button = GetComponent<engine::Button>();
    pulse = GetComponent<Mirel::UI::GenericTweenUI>();
    if (pulse) pulse->SetEnabled(false);
}

void PulseWhileInteractable::Update() {
    if (button && pulse) Play(button->IsInteractable());
}

void PulseWhileInteractable::OnDisable() { Play(false); }

void PulseWhileInteractable::Play(bool on) {
    if (!pulse || pulse->enabled() == on) return;
    pulse->SetEnabled(on);
    if (!on) transform().localScale = engine::Vector3::One();
}

} // namespace content
