/*
 * Builds the world-space box afresh from the transform on each call and keeps nothing.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace engine {

WorldShape BoxCollider::Shape() const {
    WorldShape s;
    s.core = WorldShape::Core::Box;
    s.a = transform().TransformPoint(center);
    Quaternion r = transform().rotation();
    s.axes[0] = r * Vector3::Right();
    s.axes[1] = r * Vector3::Up();
    s.axes[2] = r * Vector3::Forward();
    Vector3 scaled = Vector3::Scale(size, transform().lossyScale());
    // Mirrored objects have negative scale, but extents must be lengths: size 2 at scale -3 gives
    // 3.
    s.halfExtents = {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return s;
}

} // namespace engine
