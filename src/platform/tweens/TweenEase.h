#pragma once
// Easing curves of the tween service: each maps the linear progress of a tween (0 at its start,
// 1 at its end) to the progress of its value. Every curve gives exactly 0 at 0 and exactly 1 at 1;
// the Back and Elastic curves overshoot in between. `Unset` stands for "the service's default
// ease" (ease-out quadratic unless the service is told otherwise).

namespace engine {

enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

class TweenEase {
public:
    // Progress of the value at linear progress t in [0, 1]; `Unset` behaves as Linear here (the
    // service resolves it to its default before asking). The curves that move the board's pieces
    // and pop-ups every frame (Linear and the default OutQuad) are worked out inline.
    static float Evaluate(Ease ease, float t) {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        if (ease == Ease::Linear) return t;
        if (ease == Ease::OutQuad) {
            const float u = 1 - t;
            return 1 - u * u;
        }
        return Curve(ease, t);
    }
    // The whole table of curves, every one of them (Evaluate gives the same values).
    static float Curve(Ease ease, float t);
    static const char* Name(Ease ease);
};

} // namespace engine
