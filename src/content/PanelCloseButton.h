#pragma once
// Authored behaviour of a panel's button: a press closes the panel, and the button is armed again
// each time the panel opens, so a panel shown many times (the win panel, at every map bought) can
// be closed every time although the game's own listener disarms the button on a press.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
} // namespace engine

namespace content {

class PanelCloseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;

    void Awake() override;
    void OnEnable() override;

private:
    void Close();
};

} // namespace content
