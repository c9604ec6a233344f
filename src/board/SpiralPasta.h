#pragma once
// A piece that screws out of its cap: it starts turned by −68° about its own up axis and keeps
// turning about that axis while it comes out, as fast as the board turns.

#include "board/Pasta.h"

class SpiralPasta : public Pasta {
public:
    static constexpr float kStartTurn = -68.0f;

    void OnEnable() override;

protected:
    engine::Quaternion GetPastaRotation(engine::Quaternion startRot) override;
    void MovePasta() override;

private:
    void Turn();

    // The turn since the piece left its cap, in double, and the rotation it left with: the
    // rotation is built from the two each frame rather than compounded frame after frame.
    double turnedDegrees = 0;
    engine::Quaternion startRotation;
};
