#include "content/PanelCloseButton.h"

#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"

namespace content {

void PanelCloseButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([self = engine::Ref<PanelCloseButton>(this)] {
        if (self) self->Close();
    });
}

void PanelCloseButton::OnEnable() {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = true;
}

void PanelCloseButton::Close() {
    if (panel) panel->SetActive(false);
}

} // namespace content
