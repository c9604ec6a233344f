#pragma once
// A capsule along one local axis (0 = x, 1 = y, 2 = z): `height` from end to end including the
// rounded caps, `radius` thick, around the collider's centre; scaled with the object.

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    WorldShape Shape() const override;
};

} // namespace engine
