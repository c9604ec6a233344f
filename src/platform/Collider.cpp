#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace engine {

namespace {
std::vector<Collider*> enabledColliders;
} // namespace

const std::vector<Collider*>& Collider::Enabled() { return enabledColliders; }

void Collider::OnEnable() {
    enabledIndex_ = enabledColliders.size();
    enabledColliders.push_back(this);
    OnColliderEnabled();
}

void Collider::OnDisable() {
    Collider* last = enabledColliders.back();
    enabledColliders[enabledIndex_] = last;
    last->enabledIndex_ = enabledIndex_;
    enabledColliders.pop_back();
    OnColliderDisabled();
}

Rigidbody* Collider::FindRigidbody() const {
    body_ = nullptr;
    for (GameObject* go = &gameObject(); go && !body_; go = go->parent()) body_ = go->GetComponent<Rigidbody>();
    bodyVersion_ = GameObject::StructureVersion();
    return body_;
}

} // namespace engine
