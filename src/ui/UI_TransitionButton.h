#pragma once
// One of the two map-switch buttons. It sits on a holder object and shows or hides its button's
// object in its custom start (after boot and after every switch): Previous while a map lies
// before the current one, Next while the next map is owned. A click that starts a switch hides
// the button until the switch's custom start shows it again.

#include "frame/ICustomStartUser.h"
#include "frame/SceneTransitionType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
}

class AdditiveSceneController;

class UI_TransitionButton : public engine::Component, public ICustomStartUser {
public:
    SceneTransitionType transitionType = SceneTransitionType::Next;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CustomStart() override;

private:
    bool ToggleButton() const;
    void DoTransition();

    engine::Ref<AdditiveSceneController> asc;
    engine::Event<>::HandlerId clickHandler_ = 0;
};
