#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace engine {

namespace {
[[gnu::always_inline]] inline float LargestAxis(const Vector3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
} // namespace

// The common case without a call: a ball at its object's origin whose world position and scale
// are kept (a piece falling or leaving its cap). The core is a point from the start, and nothing
// else writes this shape.
const WorldShape& SphereCollider::WorkOutShape() const {
    const Transform& t = transform();
    const Vector3* scale = t.KeptLossyScale();
    if (!scale || !IsZeroVector(center) || !t.KeptOrigin(shape_.a)) return WorkOutShapeByWalking();
    shape_.radius = radius * LargestAxis(*scale);
    KeepShape(t.worldVersion());
    return shape_;
}

const WorldShape& SphereCollider::WorkOutShapeByWalking() const {
    const Transform& t = transform();
    shape_.a = t.TransformPoint(center);
    shape_.radius = radius * LargestAxis(t.lossyScale());
    KeepShape(t.worldVersion());
    return shape_;
}

} // namespace engine
