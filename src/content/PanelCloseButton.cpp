#include "content/PanelCloseButton.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

namespace content {

void PanelCloseButton::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([self = engine::Ref<PanelCloseButton>(this)] {
        if (self) self->Close();
    });
}

void PanelCloseButton::Close() {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = true;
    if (panel) panel->SetActive(false);
}

} // namespace content
