#pragma once
// Switches the testers' debug console on when the remote configuration asks for debug mode. The
// decision is taken once, when the component is created: a later change of the flag does not
// turn the console on for this run. It also makes the testers' options at the app's start (the
// main scene's creation), once per run.

#include "platform/core/Component.h"

class DebugConsoleManager : public engine::Component {
public:
    void Awake() override;
};
