#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/StepLog.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace engine {

namespace {
std::vector<Rigidbody*> enabledBodies;
std::vector<Rigidbody*> putOffBodies; // enabled too; enabledIndex_ is their place here
constexpr std::size_t kMostRuns = 256;

// The four bodies from `b` on are all kinematic: nothing for a step to do.
bool FourKinematic(Rigidbody* const* b) {
    return b[0]->isKinematic & b[1]->isKinematic & b[2]->isKinematic & b[3]->isKinematic;
}

// The turn of a step comes out of line, so that the step's other values are not saved and
// restored around sincosf.
#if defined(__SSE2__)
template <int a, int b, int c, int d> [[gnu::always_inline]] inline __m128 Lanes(__m128 v) {
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(v), _MM_SHUFFLE(d, c, b, a)));
}

// As the scalar Spin below, lane by lane: the length is the one Magnitude works out, and the axis
// is divided by it and scaled by the sine as AngleAxis does.
[[gnu::noinline]] __m128 Spin(const Vector3& angularVelocity, float dt) {
    const __m128 v = LoadLanes(angularVelocity);
    const __m128 squares = _mm_mul_ps(v, v);
    const __m128 dot = _mm_add_ss(_mm_add_ss(squares, Lanes<1, 1, 1, 1>(squares)), Lanes<2, 2, 2, 2>(squares));
    const __m128 length = _mm_sqrt_ss(dot);
    const float rate = _mm_cvtss_f32(length);
    if (rate <= 1e-7f) return _mm_setr_ps(0, 0, 0, 1);
    const __m128 axis = rate > 1e-5f ? _mm_div_ps(v, Lanes<0, 0, 0, 0>(length)) : _mm_setzero_ps();
    const float h = rate * dt * kRad2Deg * kDeg2Rad * 0.5f;
    const float sine = std::sin(h), cosine = std::cos(h);
    const __m128 turned = _mm_mul_ps(axis, _mm_set1_ps(sine));
    // x y z of the turned axis, and the cosine.
    const __m128 zw = _mm_unpacklo_ps(_mm_movehl_ps(turned, turned), _mm_set_ss(cosine));
    return _mm_movelh_ps(turned, zw);
}
#else
[[gnu::noinline]] void Spin(const Vector3& angularVelocity, float dt, Quaternion& spin) {
    float rate = angularVelocity.Magnitude();
    spin = rate <= 1e-7f ? Quaternion::Identity() : Quaternion::AngleAxis(rate * dt * kRad2Deg, angularVelocity);
}
#endif

[[gnu::always_inline]] inline Quaternion Normalized(Quaternion q) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

#if defined(__SSE2__)

// Normalized(spin * q) stored in `out`, four lanes at a time: every lane does the operations
// Quaternion's product and Normalized do for its component, on the same operands in the same
// order. The lanes hold w, x, y, z, so that w, the one worked out with subtractions only, is
// the lane a single move replaces.
[[gnu::always_inline]] inline void StoreTurned(__m128 s, const Quaternion& q, Quaternion& out) {
    const __m128 r = _mm_loadu_ps(&q.x); // x y z w, as s
    const __m128 t1 = _mm_mul_ps(Lanes<3, 3, 3, 3>(s), Lanes<3, 0, 1, 2>(r));
    const __m128 t2 = _mm_mul_ps(Lanes<0, 0, 1, 2>(s), Lanes<0, 3, 3, 3>(r));
    const __m128 t3 = _mm_mul_ps(Lanes<1, 1, 2, 0>(s), Lanes<1, 2, 0, 1>(r));
    const __m128 t4 = _mm_mul_ps(Lanes<2, 2, 0, 1>(s), Lanes<2, 1, 2, 0>(r));
    const __m128 s1 = _mm_move_ss(_mm_add_ps(t1, t2), _mm_sub_ps(t1, t2));
    const __m128 s2 = _mm_move_ss(_mm_add_ps(s1, t3), _mm_sub_ps(s1, t3));
    const __m128 turned = _mm_sub_ps(s2, t4); // w x y z
    const __m128 squares = _mm_mul_ps(turned, turned);
    __m128 sum = _mm_add_ss(Lanes<1, 1, 1, 1>(squares), Lanes<2, 2, 2, 2>(squares));
    sum = _mm_add_ss(_mm_add_ss(sum, Lanes<3, 3, 3, 3>(squares)), squares);
    const __m128 n = _mm_sqrt_ss(sum);
    _mm_storeu_ps(&out.x, _mm_div_ps(Lanes<1, 2, 3, 0>(turned), Lanes<0, 0, 0, 0>(n)));
}
#endif
} // namespace

const std::vector<Rigidbody*>& Rigidbody::Enabled() { return enabledBodies; }

void Rigidbody::OnEnable() { Join(enabledBodies); }

void Rigidbody::OnDisable() {
    Settle();
    Leave(putOff_ ? putOffBodies : enabledBodies);
    putOff_ = false;
    pendingForce_ = {};
    pendingTorque_ = {};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (putOff_) TakeBack();
    if (isKinematic) return;
    TakeForces();
    switch (mode) {
    case ForceMode::Force: pendingForce_ += force * InverseMass(); break;
    case ForceMode::Acceleration: pendingForce_ += force; break;
    case ForceMode::Impulse: velocity += force * InverseMass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (putOff_) TakeBack();
    if (isKinematic) return;
    TakeForces();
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

bool Rigidbody::WillTurn(std::uint32_t unturnedLayers) const {
    if (unturnedLayers == 0) return true;
    const GameObject& go = gameObject();
    return (unturnedLayers >> go.layer() & 1u) == 0 || !transform().LocalIsWorld() || !go.children().empty();
}

bool Rigidbody::IntegrateAll(float dt, const Vector3& gravity, std::uint32_t unturnedLayers, bool putOffUnturned) {
    const std::uint64_t steadyFrom = steps_.steadyFrom();
    steps_.Note(dt, gravity, !putOffBodies.empty());
    const bool fallsChanged = !putOffBodies.empty() && steps_.steadyFrom() != steadyFrom;
    // A step that changes at every step (a clock of its own) would keep a run for each: the bodies
    // are brought up to date now and then, and the runs forgotten.
    if (steps_.runCount() > kMostRuns) {
        for (Rigidbody* body : putOffBodies) body->Settle();
        steps_.Forget();
    }
    // Speed reads and writes only its own body, and runs no game code: neither the list nor
    // what Place reads of the other bodies changes between the two passes.
    // Nearly every body is kinematic (the pieces in their caps, the knife): with no dynamic one,
    // the moves have nothing to do. A kinematic body is only looked at, as the forces a step drops
    // are dropped when the body is next stepped (see DropStaleForces); they come in long runs,
    // looked at four at a time.
    bool anyDynamic = false;
    Rigidbody* const* const bodies = enabledBodies.data();
    const std::size_t count = enabledBodies.size();
    std::size_t n = 0;
    for (; n + 4 <= count; n += 4) {
        if (FourKinematic(bodies + n)) continue;
        for (std::size_t k = n; k < n + 4; ++k) anyDynamic |= AccelerateDynamic(*bodies[k], dt, gravity, unturnedLayers);
    }
    for (; n < count; ++n) anyDynamic |= AccelerateDynamic(*bodies[n], dt, gravity, unturnedLayers);
    if (dt <= 0 || !anyDynamic) return fallsChanged; // as Accelerate tells, a step that is not a number included
    // A body put off leaves its place to the last one, which has not moved yet: the same place
    // is taken again.
    for (std::size_t i = 0; i < enabledBodies.size();) {
        if (i + 4 <= enabledBodies.size() && FourKinematic(enabledBodies.data() + i)) {
            i += 4;
            continue;
        }
        Rigidbody* body = enabledBodies[i];
        if (!body->isKinematic) {
            body->Place(dt);
            if (putOffUnturned && !body->turns_) {
                body->PutOff();
                continue;
            }
        }
        ++i;
    }
    return fallsChanged;
}

bool Rigidbody::AccelerateDynamic(Rigidbody& body, float dt, const Vector3& gravity, std::uint32_t unturnedLayers) {
    if (body.isKinematic) return false;
    body.turns_ = body.WillTurn(unturnedLayers);
    body.DropStaleForces(steps_.last());
    body.Accelerate(dt, gravity);
    return true;
}

// The last body of the list takes the place this one leaves.
void Rigidbody::Leave(std::vector<Rigidbody*>& list) {
    Rigidbody* last = list.back();
    list[enabledIndex_] = last;
    last->enabledIndex_ = enabledIndex_;
    list.pop_back();
}

void Rigidbody::Join(std::vector<Rigidbody*>& list) {
    enabledIndex_ = list.size();
    list.push_back(this);
}

void Rigidbody::PutOff() {
    Leave(enabledBodies);
    Join(putOffBodies);
    putOff_ = true;
    settledStep_ = steps_.last();
    belowLevel_ = std::numeric_limits<float>::quiet_NaN();
    fallKept_ = false;
}

void Rigidbody::TakeBack() {
    Settle();
    Leave(putOffBodies);
    Join(enabledBodies);
    putOff_ = false;
}

// The steps replayed as Accelerate and Place run them on an unturned body whose forces are
// spent (a put-off body is taken back before a new one is added), a run at a time.
void Rigidbody::Settle() {
    if (!putOff_ || settledStep_ == steps_.last()) return;
    Transform& t = transform();
    Vector3 position = t.position();
    bool moved = TakeKeptFall(position);
    steps_.ForEachRunAfter(settledStep_, [&](float dt, const Vector3& gravity, std::uint64_t count) {
        if (dt <= 0) return; // as Accelerate: nothing moves, and the forces are spent already
        moved = true;
        Replay(dt, gravity, count, position);
    });
    settledStep_ = steps_.last();
    if (moved) t.localPosition = position;
}

// A falling piece is settled when it has dropped below the board, at the very step WorkOutFall
// found: the steps up to it were taken there already. They hold while the body starts where they
// started, with the same forces, and the steps since kept their length.
bool Rigidbody::TakeKeptFall(Vector3& position) {
    if (!fallKept_ || settledStep_ != belowFrom_ || steps_.last() < belowStep_ || steps_.steadyFrom() > belowFrom_)
        return false;
    const KeptFall& k = keptFall_;
    const FallSteps::Body now{velocity, angularVelocity, position};
    if (std::memcmp(&now, &k.from, sizeof now) != 0 || useGravity != k.useGravity ||
        std::bit_cast<std::uint32_t>(drag) != std::bit_cast<std::uint32_t>(k.drag) ||
        std::bit_cast<std::uint32_t>(angularDrag) != std::bit_cast<std::uint32_t>(k.angularDrag))
        return false;
    velocity = k.at.velocity;
    angularVelocity = k.at.angularVelocity;
    position = k.at.position;
    settledStep_ = belowStep_;
    return belowStep_ > belowFrom_;
}

FallSteps::Forces Rigidbody::ForcesUnder(const Vector3& gravity) const {
    return {pendingForce_ + (useGravity ? gravity : Vector3{}), pendingTorque_, drag, angularDrag};
}

void Rigidbody::Replay(float dt, const Vector3& gravity, std::uint64_t count, Vector3& position) {
    FallSteps steps({velocity, angularVelocity, position}, ForcesUnder(gravity), dt);
    steps.Run(count);
    const FallSteps::Body now = steps.Now();
    velocity = now.velocity;
    angularVelocity = now.angularVelocity;
    position = now.position;
}

bool Rigidbody::LooksBelow(float level) {
    if (!putOff_) return transform().position().y < level;
    // Nothing worked out for this level and these steps yet, or the look ahead ran out.
    if (!(level == belowLevel_) || steps_.steadyFrom() > belowFrom_ || steps_.last() >= belowStep_) WorkOutFall(level);
    return belowReached_ && steps_.last() >= belowStep_;
}

// The body stepped as Speed and Place step it, from where it stands now, until it drops below
// the level; where that leaves it is kept for the Settle that follows. Far ahead the fall is
// looked at again (a body that never comes down).
void Rigidbody::WorkOutFall(float level) {
    constexpr std::uint64_t kLookAhead = std::uint64_t{1} << 16;
    Settle();
    belowFrom_ = steps_.last();
    belowLevel_ = level;
    fallKept_ = false;
    const float dt = steps_.lastDt();
    const FallSteps::Body from{velocity, angularVelocity, transform().position()};
    std::uint64_t k = 0;
    bool reached = from.position.y < level;
    if (dt > 0) {
        FallSteps fall(from, ForcesUnder(steps_.lastGravity()), dt);
        k = fall.RunUntilBelow(level, kLookAhead);
        keptFall_ = {from, fall.Now(), useGravity, drag, angularDrag};
        fallKept_ = true;
        reached = keptFall_.at.position.y < level;
    } else if (!reached) {
        k = kLookAhead;
    }
    belowStep_ = belowFrom_ + k;
    belowReached_ = reached; // if not, looked at again at the end of the look ahead
}

void Rigidbody::Speed(float dt, const Vector3& gravity) {
    Vector3 accel = pendingForce_ + (useGravity ? gravity : Vector3{});
    velocity += accel * dt;
    angularVelocity += pendingTorque_ * dt;
    pendingForce_ = {};
    pendingTorque_ = {};
    if (drag > 0) velocity = velocity * (1.0f / (1.0f + drag * dt));
    if (angularDrag > 0) angularVelocity = angularVelocity * (1.0f / (1.0f + angularDrag * dt));
    if (!turns_) return;
#if defined(__SSE2__)
    _mm_storeu_ps(&stepTurn_.x, Spin(angularVelocity, dt));
#else
    Spin(angularVelocity, dt, stepTurn_);
#endif
}

void Rigidbody::Place(float dt) {
    Transform& t = transform();
    const Vector3 position = t.position() + velocity * dt;
    if (!turns_) { // a root object: see WillTurn
        t.localPosition = position;
        return;
    }
    if (t.LocalIsWorld()) {
        // The pieces' case: world and local values are one.
#if defined(__SSE2__)
        Quaternion rotation;
        StoreTurned(_mm_loadu_ps(&stepTurn_.x), t.localRotation, rotation);
        t.SetLocalPositionAndRotation(position, rotation);
#else
        t.SetLocalPositionAndRotation(position, Normalized(stepTurn_ * t.localRotation));
#endif
        return;
    }
    const Quaternion spin = stepTurn_;
    Transform* parent = t.parent();
    // The parent's turn is the same on the way up and down: worked out once.
    const Quaternion parentRotation = parent->rotation();
    const Quaternion world = Normalized(spin * (parentRotation * t.localRotation));
    t.SetLocalPositionAndRotation(parent->InverseTransformPoint(position), parentRotation.Inverse() * world);
}

} // namespace engine
