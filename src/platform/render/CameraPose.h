#pragma once
// Where a camera stands, where it looks and how wide it sees: what a virtual camera offers the
// brain and what the brain hands to the rendering camera each frame.

#include "platform/core/Math.h"

namespace engine {

struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float fieldOfView = 60.0f; // vertical, degrees

    // t = 0 gives a, t = 1 gives b; rotation by the shorter arc.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
                engine::Lerp(a.fieldOfView, b.fieldOfView, t)};
    }
};

} // namespace engine
