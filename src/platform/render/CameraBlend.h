#pragma once
// How the camera brain goes from one live virtual camera to the next: a duration in seconds of
// game time and the shape of the move. Map switches wait for exactly `time` seconds, so the
// brain's default blend paces every switch.

#include "platform/core/Math.h"

namespace engine {

struct CameraBlend {
    enum class Curve { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

    Curve curve = Curve::EaseInOut;
    float time = 2.0f;

    // Zero for a cut, however long `time` is.
    float BlendTime() const { return curve == Curve::Cut ? 0.0f : std::max(time, 0.0f); }

    // Share of the way done after `elapsed` seconds, 0 to 1.
    float Evaluate(float elapsed) const {
        float bt = BlendTime();
        if (bt <= 0) return 1.0f;
        float t = Clamp01(elapsed / bt);
        switch (curve) {
        case Curve::EaseInOut: return t * t * (3 - 2 * t);
        case Curve::EaseIn: return t * t * (2 - t);
        case Curve::EaseOut: return t * (1 + t - t * t);
        case Curve::HardIn: return t * t;
        case Curve::HardOut: return 1 - (1 - t) * (1 - t);
        case Curve::Linear:
        case Curve::Cut: break;
        }
        return t;
    }
};

} // namespace engine
