#pragma once
// A short pulse of a button when it is pressed (an upgrade bought), so the player sees the press
// land. Sits on the button's object; the pulse is a scale there and back that the next press
// starts over.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tweens/Tween.h"

namespace engine {
class Button;
}

namespace content {

class PressPulse : public engine::Component {
public:
    // Other buttons whose presses pulse this one too (an upgrade's advertisement button).
    engine::Ref<engine::Button> alsoOn;

    void Start() override;
    void OnDisable() override;

    void Pulse();

private:
    engine::Tween pulse;
};

} // namespace content
