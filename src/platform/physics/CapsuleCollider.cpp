/*
 * Reduces the scaled capsule to a world segment grown by a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Transform.h"

namespace engine {

WorldShape CapsuleCollider::Shape() const {
    Vector3 scale = transform().lossyScale();
    const float axisScale[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const int along = std::clamp(direction, 0, 2);
    // The core has a single radius, so the larger cross scale wins.
    const float across = std::max(axisScale[(along + 1) % 3], axisScale[(along + 2) % 3]);
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};

    WorldShape s;
    s.core = WorldShape::Core::Segment;
    s.radius = radius * across;
    // The caps count in the height: height 2, radius 0.5, unscaled, leaves 0.5; a capsule too
    // short for its radius becomes a sphere.
    float halfCore = std::max(height * axisScale[along] * 0.5f - s.radius, 0.0f);
    Vector3 c = transform().TransformPoint(center);
    Vector3 dir = transform().rotation() * axes[along];
    s.a = c - dir * halfCore;
    s.b = c + dir * halfCore;
    return s;
}

} // namespace engine
