#pragma once
// The optional second blade of a knife: a child object, inactive until the double-knife boost
// brings it out, with its own trail and collider.

#include "platform/core/Component.h"

#include <memory>

namespace engine {
class Collider;
class Material;
class TrailRenderer;
} // namespace engine

class SecondKnife : public engine::Component {
public:
    // Authored on the knife template.
    engine::TrailRenderer* trailRenderer = nullptr;
    engine::Collider* col = nullptr;

    engine::Collider* _collider() const { return col; }
    engine::TrailRenderer* trail() const { return trailRenderer; }
    void ChangeTrailRenderer(const std::shared_ptr<engine::Material>& material);
};
