#pragma once
// A box of `size` (times the object's scale), turned with the object, around the collider's
// centre.

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::One();

    WorldShape Shape() const override;
};

} // namespace engine
