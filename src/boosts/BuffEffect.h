#pragma once
// The decoration behind a boost button while the boost runs: it turns slowly about its forward
// axis. The boost shows and hides its object; it has nothing to set.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BuffEffect : public engine::Component {
public:
    // Degrees per second of game time, so a paused game stops it too.
    static constexpr float degreesPerSecond = 10.0f;

    void Update() override;

private:
    // The turn so far, in double within one circle, and the rotation it started from: built
    // afresh each frame, so a boost left running for hours turns as evenly as in its first minute.
    double turnedDegrees = 0;
    bool turnBegun = false;
    engine::Quaternion startRotation;
};
