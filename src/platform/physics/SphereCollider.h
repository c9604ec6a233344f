#pragma once
// A ball of `radius` (times the largest axis of the object's scale) around the collider's centre.

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    SphereCollider() { KeepsShapeBy(static_cast<float Collider::*>(&SphereCollider::radius)); }

    // The shape last worked out is kept while the transform's world version, the centre and the
    // radius stay: caps stand still, and the physics step asks every step.
    WorldShape Shape() const override { return CurrentShape(); }

protected:
    const WorldShape& WorkOutShape() const override;

private:
    [[gnu::noinline]] const WorldShape& WorkOutShapeByWalking() const;
};

} // namespace engine
