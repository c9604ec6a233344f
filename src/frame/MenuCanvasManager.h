#pragma once
// The start screen that needs no button: the first press anywhere outside the interface's
// controls starts the game, and the screen hides itself. Hidden, it no longer runs, so it starts
// the game at most once. Sits on the start screen's own object.

#include "platform/core/Component.h"

class MenuCanvasManager : public engine::Component {
public:
    void Update() override;

private:
    void DeactivateParent();
};
