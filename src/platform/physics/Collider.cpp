/*
 * Keeps the live colliders and their layers in two parallel lists, with each collider remembering
 * its slot so that leaving needs no search. Changes bump the counters of the layers touched, which
 * EnabledVersion sums.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
std::vector<Collider*> enabledColliders;
std::vector<std::uint8_t> enabledLayers;
} // namespace

const std::vector<Collider*>& Collider::Enabled() { return enabledColliders; }
const std::vector<std::uint8_t>& Collider::EnabledLayers() { return enabledLayers; }

void Collider::OnEnable() {
    enabledIndex_ = enabledColliders.size();
    enabledColliders.push_back(this);
    enabledLayers.push_back(layer_);
    Bump(layer_);
    OnColliderEnabled();
}

void Collider::OnDisable() {
    // The last collider fills the gap, so the order is not kept; its own layer is bumped too, as
    // its place changed.
    Collider* last = enabledColliders.back();
    enabledColliders[enabledIndex_] = last;
    enabledLayers[enabledIndex_] = last->layer_;
    last->enabledIndex_ = enabledIndex_;
    enabledColliders.pop_back();
    enabledLayers.pop_back();
    Bump(layer_);
    if (last != this) Bump(last->layer_);
    OnColliderDisabled();
}

void Collider::SetLayer(int layer) {
    Bump(layer_);
    layer_ = static_cast<std::uint8_t>(layer);
    Bump(layer_);
    // A disabled collider's index is stale, so the slot must still hold this one.
    if (enabledIndex_ < enabledColliders.size() && enabledColliders[enabledIndex_] == this)
        enabledLayers[enabledIndex_] = layer_;
}

Rigidbody* Collider::FindRigidbody() const {
    // Finding no body is remembered too, until the hierarchy's version moves.
    body_ = nullptr;
    for (GameObject* go = &gameObject(); go && !body_; go = go->parent()) body_ = go->GetComponent<Rigidbody>();
    bodyVersion_ = GameObject::StructureVersion();
    return body_;
}

} // namespace engine
