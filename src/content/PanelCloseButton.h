#pragma once
// Authored behaviour of a panel's button: a press closes the panel and arms the button again, so
// a panel shown many times (the win panel, at every map bought) can be closed every time. The
// listener goes on at Start, after the game's own listener that disarms the button on a press.

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace content {

class PanelCloseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;

    void Start() override;

private:
    void Close();
};

} // namespace content
