#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const { return owner_->children().size(); }

Transform& Transform::GetChild(std::size_t index) const { return owner_->children().at(index)->transform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

// Up the parents in a loop: the physics step asks it of every collider every step.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = local;
    for (const GameObject* go = owner_; go; go = go->parent()) {
        const Transform& t = go->transform();
        v = t.localRotation * Vector3::Scale(v, t.localScale) + t.localPosition;
    }
    return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 v = p ? p->InverseTransformPoint(world) : world;
    v = localRotation.Inverse() * (v - localPosition);
    auto safeDiv = [](float a, float s) { return s != 0 ? a / s : 0.0f; };
    return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

} // namespace engine
