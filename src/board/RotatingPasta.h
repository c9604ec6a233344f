#pragma once
// A flap that swings out instead of moving: it starts in front of its cap and turns by −160°
// about its own x axis over one revolution.

#include "board/Pasta.h"

class RotatingPasta : public Pasta {
public:
    static constexpr float kSwing = -160.0f;

protected:
    engine::Quaternion GetPastaRotation(engine::Quaternion startRot) override { return startRot; }
    void MovePasta() override;
};
