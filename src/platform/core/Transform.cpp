#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <cstring>

namespace engine {

namespace {
constexpr int kShallow = 16;
// Versions come from one counter, so no two states of any transforms share one.
std::uint64_t lastVersion = 0;

// This transform and its parents up to the root, nearest first, when there are few enough to keep
// on the stack; -1 when deeper. World values that build from the root down walk it backwards.
int Chain(const Transform& t, const Transform* (&out)[kShallow]) {
    int n = 0;
    for (const GameObject* go = &t.gameObject(); go; go = go->parent()) {
        if (n == kShallow) return -1;
        out[n++] = &go->transform();
    }
    return n;
}
} // namespace

Transform::Transform(GameObject& owner) : owner_(&owner), worldVersion_(++lastVersion) {}

void Transform::ForgetWorld() { Forget(kAll, kAll); }

void Transform::Forget(unsigned own, unsigned below) {
    // Any write here or above may move this transform off the origin.
    kept_ &= ~(own | kUntransformedKnown | kUntransformed);
    worldVersion_ = ++lastVersion;
    // Most writes are to pieces, which have no children: they go no further, and save no registers.
    if (!owner_->children().empty()) ForgetBelow(below);
}

void Transform::ForgetBelow(unsigned below) {
    for (const auto& child : owner_->children()) child->transform().Forget(below, below);
}

bool Transform::WorkOutUntransformed() const {
    const Transform* p = parent();
    bool here = Vector3(localPosition) == Vector3{} && Quaternion(localRotation) == Quaternion::Identity() &&
                Vector3(localScale) == Vector3::One();
    kept_ |= kUntransformedKnown;
    if (here && (!p || p->Untransformed())) kept_ |= kUntransformed;
    return kept_ & kUntransformed;
}

std::size_t Transform::childCount() const { return owner_->children().size(); }

Transform& Transform::GetChild(std::size_t index) const { return owner_->children().at(index)->transform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Vector3 Transform::WorkOutPosition() const {
    if (PlainParent()) return localPosition;
    worldPosition_ = parent()->TransformPoint(localPosition);
    kept_ |= kPosition;
    return worldPosition_;
}

bool Transform::WorkOutPlainParent() const {
    Transform* p = parent();
    if (p && !p->Untransformed()) return false;
    kept_ |= kPlainParent;
    return true;
}

// Each way writes its own value: one value merged from both goes through the stack, and the
// tweens place objects this way every frame.
void Transform::SetPosition(Vector3 world) {
    if (PlainParent()) localPosition = world;
    else localPosition = parent()->InverseTransformPoint(world);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    if (PlainParent()) {
        SetLocalPositionAndRotation(world, worldRotation);
        return;
    }
    const Transform& p = *parent();
    SetLocalPositionAndRotation(p.InverseTransformPoint(world), p.rotation().Inverse() * worldRotation);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation, LocalPointMemo& memo) {
    if (PlainParent()) {
        SetLocalPositionAndRotation(world, worldRotation);
        return;
    }
    const Transform& p = *parent();
    // Versions are never 0 and never shared, so another parent or any change above misses.
    if (memo.parentVersion != p.worldVersion() || std::memcmp(&memo.world, &world, sizeof world) != 0)
        memo = {p.worldVersion(), world, p.InverseTransformPoint(world)};
    SetLocalPositionAndRotation(memo.local, p.rotation().Inverse() * worldRotation);
}

// The parent's rotation times this one's, as the walk from the root down multiplies them.
Quaternion Transform::WorkOutRotation() const {
    if (PlainParent()) return localRotation;
    worldRotation_ = parent()->rotation() * localRotation;
    kept_ |= kRotation;
    return worldRotation_;
}

void Transform::SetRotation(Quaternion world) {
    if (PlainParent()) localRotation = world;
    else localRotation = parent()->rotation().Inverse() * world;
}

Vector3 Transform::WorkOutScale() const {
    Transform* p = parent();
    worldScale_ = p ? Vector3::Scale(p->lossyScale(), localScale) : Vector3(localScale);
    kept_ |= kScale;
    return worldScale_;
}

// Up the parents in a loop: the physics step asks it of every collider every step.
Vector3 Transform::WalkPoint(Vector3 local) const {
    Vector3 v = localRotation * Vector3::Scale(local, localScale) + localPosition;
    for (const GameObject* go = owner_->parent(); go; go = go->parent()) {
        const Transform& t = go->transform();
        if (t.Untransformed()) break; // nothing above moves the point
        v = t.localRotation * Vector3::Scale(v, t.localScale) + t.localPosition;
    }
    return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (Untransformed()) return world;
    const Transform* chain[kShallow];
    int n = Chain(*this, chain);
    if (n < 0) return InverseLocal(parent()->InverseTransformPoint(world));
    Vector3 v = world;
    for (int i = n - 1; i >= 0; --i) v = chain[i]->InverseLocal(v);
    return v;
}

Vector3 Transform::InverseLocal(Vector3 v) const {
    v = localRotation.Inverse() * (v - localPosition);
    auto safeDiv = [](float a, float s) { return s != 0 ? a / s : 0.0f; };
    return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

} // namespace engine
