#pragma once
// The full-screen tap-to-play button of the start screen. Its click starts the game and hides
// the start canvas, which stays hidden for the rest of the run. Sits on the button's own object.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

class TapToPlayUI : public engine::Component {
public:
    // The start canvas to hide (authored).
    engine::Ref<engine::Canvas> mainCanvas;

    void Awake() override;
    // The listener goes on at Start, so a button authored later in the same build is found.
    void Start() override;

private:
    void StartGame();

    engine::Ref<engine::Button> tapButton;
};
