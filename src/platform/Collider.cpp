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

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* go = &gameObject(); go; go = go->parent())
        if (auto* body = go->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

} // namespace engine
