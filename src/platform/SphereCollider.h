#pragma once
// A ball of `radius` (times the largest axis of the object's scale) around the collider's centre.

#include "platform/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    WorldShape Shape() const override { return CurrentShape(); }
    // The shape last worked out is kept while the transform's world version, the centre and the
    // radius stay: caps stand still, and the physics step asks every step.
    const WorldShape& CurrentShape() const override;

private:
    mutable std::uint64_t shapeVersion_ = 0;
    mutable Vector3 shapeCenter_;
    mutable float shapeRadius_ = 0;
};

} // namespace engine
