#include "platform/SphereCollider.h"

#include "platform/Transform.h"

#include <cstring>

namespace engine {

namespace {
float LargestAxis(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
} // namespace

const WorldShape& SphereCollider::CurrentShape() const {
    const std::uint64_t version = transform().worldVersion();
    // Bit for bit: the same inputs give the same shape.
    if (version == shapeVersion_ && std::memcmp(&center, &shapeCenter_, sizeof center) == 0 &&
        std::memcmp(&radius, &shapeRadius_, sizeof radius) == 0)
        return shape_;
    shape_.core = WorldShape::Core::Point;
    shape_.a = transform().TransformPoint(center);
    shape_.radius = radius * LargestAxis(transform().lossyScale());
    shapeVersion_ = version;
    shapeCenter_ = center;
    shapeRadius_ = radius;
    return shape_;
}

} // namespace engine
