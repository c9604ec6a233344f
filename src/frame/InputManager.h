#pragma once
// Turns the primary pointer's drag into a per-frame movement measured in screen fractions (a
// drag across the whole width is 1) and publishes it through class-level events. Nothing in the
// game listens yet: the map swipe (VirtualCameraController) is deliberately not connected.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

class InputManager : public engine::Component {
public:
    // A frame's drag is a slide when its |DeltaX| is greater than this.
    static inline float threshHold = 0.01f;
    static inline engine::Event<> onMouseUp;
    static inline engine::Event<float> onMouseSlideEnough;

    // The pointer's movement in the last frame it was held; kept after release and not cleared
    // when the next touch begins.
    static engine::Vector2 Delta() { return delta_; }
    static float DeltaX() { return deltaX_; }

    void Start() override;
    void Update() override;

    static void ResetStatics();

private:
    static engine::Vector2 PointerPosition();
    void TakeScreenSize();

    static inline engine::Vector2 delta_;
    static inline float deltaX_ = 0;

    engine::Vector2 screenRes;
    engine::Vector2 current;
    engine::Vector2 previous;
};
