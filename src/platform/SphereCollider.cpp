#include "platform/SphereCollider.h"

#include "platform/Transform.h"

namespace engine {

namespace {
float LargestAxis(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
} // namespace

WorldShape SphereCollider::Shape() const {
    WorldShape s;
    s.core = WorldShape::Core::Point;
    s.a = transform().TransformPoint(center);
    s.radius = radius * LargestAxis(transform().lossyScale());
    return s;
}

} // namespace engine
