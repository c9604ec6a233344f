#include "platform/Rigidbody.h"

#include "platform/Transform.h"

namespace engine {

namespace {
std::vector<Rigidbody*> enabledBodies;

// Out of line, so that the step's other values are not saved and restored around sincosf; the
// turn is left in memory, where the step reads it whole.
[[gnu::noinline]] void Spin(Vector3 angularVelocity, float dt, Quaternion& spin) {
    float rate = angularVelocity.Magnitude();
    spin = rate <= 1e-7f ? Quaternion::Identity() : Quaternion::AngleAxis(rate * dt * kRad2Deg, angularVelocity);
}

[[gnu::always_inline]] inline Quaternion Normalized(Quaternion q) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}
} // namespace

const std::vector<Rigidbody*>& Rigidbody::Enabled() { return enabledBodies; }

void Rigidbody::OnEnable() {
    enabledIndex_ = enabledBodies.size();
    enabledBodies.push_back(this);
}

void Rigidbody::OnDisable() {
    Rigidbody* last = enabledBodies.back();
    enabledBodies[enabledIndex_] = last;
    last->enabledIndex_ = enabledIndex_;
    enabledBodies.pop_back();
    pendingForce_ = {};
    pendingTorque_ = {};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force: pendingForce_ += force * InverseMass(); break;
    case ForceMode::Acceleration: pendingForce_ += force; break;
    case ForceMode::Impulse: velocity += force * InverseMass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    // Unit inertia per unit of mass: torque divides by the mass like a force does.
    switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque * InverseMass(); break;
    case ForceMode::Acceleration: pendingTorque_ += torque; break;
    case ForceMode::Impulse: angularVelocity += torque * InverseMass(); break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    AddTorque(Vector3::Cross(worldPoint - transform().position(), force), mode);
}

void Rigidbody::Move(float dt, Vector3 gravity) {
    Vector3 accel = pendingForce_ + (useGravity ? gravity : Vector3{});
    velocity += accel * dt;
    angularVelocity += pendingTorque_ * dt;
    pendingForce_ = {};
    pendingTorque_ = {};
    if (drag > 0) velocity = velocity * (1.0f / (1.0f + drag * dt));
    if (angularDrag > 0) angularVelocity = angularVelocity * (1.0f / (1.0f + angularDrag * dt));
    // The turn of the step first: little is held across its sine and cosine.
    Quaternion spin;
    Spin(angularVelocity, dt, spin);

    Transform& t = transform();
    const Vector3 position = t.position() + velocity * dt;
    Transform* parent = t.parent();
    if (!parent || parent->Untransformed()) {
        // The pieces' case: world and local values are one.
        t.SetLocalPositionAndRotation(position, Normalized(spin * t.localRotation));
        return;
    }
    // The parent's turn is the same on the way up and down: worked out once.
    const Quaternion parentRotation = parent->rotation();
    const Quaternion world = Normalized(spin * (parentRotation * t.localRotation));
    t.SetLocalPositionAndRotation(parent->InverseTransformPoint(position), parentRotation.Inverse() * world);
}

} // namespace engine
