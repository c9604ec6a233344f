#pragma once
// A ball of `radius` (times the largest axis of the object's scale) around the collider's centre.

#include "platform/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    WorldShape Shape() const override;
};

} // namespace engine
