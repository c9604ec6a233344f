/*
 * Goes through the layer numbers below kLayerCount and has the world ignore each one's collisions
 * with kPasta.
 */
#include "content/PhysicsLayers.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

void PhysicsLayers::Apply(engine::PhysicsWorld& world) {
    for (int layer = 0; layer < engine::GameObject::kLayerCount; ++layer) world.IgnoreLayerCollision(kPasta, layer);
}

} // namespace content
