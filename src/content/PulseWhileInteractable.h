#pragma once
// Plays the GenericTweenUI on its button's object while the button can be pressed (the next-map
// offer once it is affordable), and puts the button back to its resting scale when it stops.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
}
namespace Mirel::UI {
class GenericTweenUI;
}

namespace content {

class PulseWhileInteractable : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Play(bool on);

    engine::Ref<engine::Button> button;
    engine::Ref<Mirel::UI::GenericTweenUI> pulse;
};

} // namespace content
