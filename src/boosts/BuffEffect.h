#pragma once
// The decoration behind a boost button while the boost runs: it turns slowly about its forward
// axis. The boost shows and hides its object; it has nothing to set.

#include "platform/Component.h"

class BuffEffect : public engine::Component {
public:
    // Degrees per second of game time, so a paused game stops it too.
    static constexpr float degreesPerSecond = 10.0f;

    void Update() override;
};
