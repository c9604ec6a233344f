#pragma once
// A body the physics step moves. A dynamic body (not kinematic) falls with gravity and moves by
// its velocity and angular velocity; a kinematic body is moved only by whoever sets its transform
// (the knife, a piece coming out of its cap) and keeps its velocities untouched. Bodies have unit
// inertia about every axis through their position, scaled by `mass`, which is enough for a cut
// piece to tumble away convincingly; there is no contact response (pieces fall through
// everything and are recycled below the board).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/FallSteps.h"
#include "platform/physics/StepLog.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

enum class ForceMode {
    Force,          // mass x distance / s^2, applied over the next step
    Acceleration,   // distance / s^2, applied over the next step, whatever the mass
    Impulse,        // mass x distance / s, at once
    VelocityChange, // distance / s, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;        // share of the velocity lost per second (roughly)
    float angularDrag = 0.05f;
    Vector3 velocity;
    Vector3 angularVelocity; // world axis, radians per second

    // Ignored on a kinematic body, as it is not moved by forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // As AddForce, plus the spin the lever arm from the body's position to `worldPoint` gives.
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // One step of dt seconds under `gravity`.
    void Integrate(float dt, const Vector3& gravity) {
        if (putOff_) Settle();
        turns_ = true;
        DropStaleForces(steps_.last() + 1);
        if (Accelerate(dt, gravity)) Place(dt);
    }
    // Every enabled body one step, as Integrate on each in turn would: called by the physics
    // world. The velocities and turns of all come first, then the moves: a move is short, so the
    // square roots and divisions of the next bodies' turns overlap with its own, where one whole
    // body at a time waited on each. A dynamic body on a layer of `unturnedLayers` (a bit per
    // layer), on a root object without children, moves but keeps the rotation it has: its
    // velocities change as always, and the turn that nothing reads is not worked out.
    //
    // With `putOffUnturned`, such a body is not stepped at all after this step: nothing can meet
    // it and nothing draws it, so its steps are only noted (their lengths and the gravity) and
    // worked out, one by one as they would have run, when it is settled: when it is disabled, is
    // pushed, or Settle is asked. FellBelow tells when it drops below a height without that.
    // True when the step was of another length (or gravity) than the one before while bodies
    // were put off: what FellBelow worked out for them no longer holds.
    static bool IntegrateAll(float dt, const Vector3& gravity, std::uint32_t unturnedLayers = 0,
                             bool putOffUnturned = false);

    // The enabled bodies on active objects that are stepped (those whose steps are put off are
    // not among them).
    static const std::vector<Rigidbody*>& Enabled();

    // Brings a body whose steps were put off up to date: its transform and velocities are what
    // the steps would have left them, bit for bit. Anything that reads or writes the body or its
    // transform while it falls unseen settles it first; for every other body it does nothing.
    void Settle();
    // Whether the body's world height stood below `level` after the last step, as
    // transform().position().y < level tells. A body whose steps are put off answers without
    // being settled: the step at which it drops below is worked out once, from its height and
    // vertical speed, for as long as the steps keep their length.
    bool FellBelow(float level) {
        // Asked by every falling piece every frame: the step worked out is compared in line.
        if (putOff_ && level == belowLevel_ && belowReached_ && steps_.steadyFrom() <= belowFrom_)
            return steps_.last() >= belowStep_;
        return LooksBelow(level);
    }
    // The steps still to come before FellBelow turns true, as its last answer worked them out
    // (0 when that is not known, or no longer holds): a watcher has nothing to do until then.
    std::uint64_t StepsUntilBelow() const {
        if (!putOff_ || !belowReached_ || steps_.steadyFrom() > belowFrom_ || steps_.last() >= belowStep_) return 0;
        return belowStep_ - steps_.last();
    }

    void OnEnable() final;
    void OnDisable() final;

private:
    float InverseMass() const { return mass > 0 ? 1.0f / mass : 0.0f; }
    // The velocities and the turn of the step for a dynamic body; a kinematic one (or no time)
    // drops its forces and answers false.
    bool Accelerate(float dt, const Vector3& gravity) {
        if (isKinematic || dt <= 0) {
            // One at a time: a chained zeroing reads back half-written memory.
            pendingForce_ = {};
            pendingTorque_ = {};
            return false;
        }
        Speed(dt, gravity);
        return true;
    }
    void Speed(float dt, const Vector3& gravity);
    // The forces added are for the step after the one they were added after. A step the body
    // spends kinematic drops them without a look at the body: what is left of them is dropped
    // when it is next stepped, or is added to.
    void DropStaleForces(std::uint64_t step) {
        if (forcesFor_ == step) return;
        pendingForce_ = {};
        pendingTorque_ = {};
    }
    void TakeForces() {
        DropStaleForces(steps_.last() + 1);
        forcesFor_ = steps_.last() + 1;
    }
    // Steps a dynamic body's velocities, as Accelerate; a kinematic one is only looked at.
    static bool AccelerateDynamic(Rigidbody& body, float dt, const Vector3& gravity, std::uint32_t unturnedLayers);
    // Moves and turns the transform by the step Speed worked out.
    void Place(float dt);

    // Whether the step turns the body (see IntegrateAll); stepTurn_ is worked out only then.
    bool WillTurn(std::uint32_t unturnedLayers) const;

    Quaternion stepTurn_; // from Speed, for Place
    bool turns_ = true;
    bool putOff_ = false; // on the list of bodies whose steps are put off, not the stepped one

    // Moves the body to the list of those whose steps are put off, and back.
    void PutOff();
    void TakeBack();
    void Leave(std::vector<Rigidbody*>& list);
    void Join(std::vector<Rigidbody*>& list);
    // Works out belowStep_ for `level` from the settled body, for steps as long as the latest.
    void WorkOutFall(float level);
    [[gnu::noinline]] bool LooksBelow(float level);
    // The steps noted for the bodies whose steps are put off.
    static inline StepLog steps_;
    void Replay(float dt, const Vector3& gravity, std::uint64_t count, Vector3& position);
    FallSteps::Forces ForcesUnder(const Vector3& gravity) const;
    std::uint64_t settledStep_ = 0; // the step the transform and velocities stand at
    // The step after which the height is below belowLevel_ (or at which to look again), for
    // steps as long as step belowFrom_; a level that is not a number when none is worked out.
    std::uint64_t belowStep_ = 0;
    std::uint64_t belowFrom_ = 0;
    float belowLevel_ = std::numeric_limits<float>::quiet_NaN();
    bool belowReached_ = false;
    // What the steps WorkOutFall took left the body at step belowStep_, and what they started from
    // at step belowFrom_: settling from the one to the other, or beyond, starts from there.
    struct KeptFall {
        FallSteps::Body from, at;
        bool useGravity;
        float drag, angularDrag;
    };
    KeptFall keptFall_{};
    bool fallKept_ = false;
    // Takes the kept fall when it applies to a Settle from settledStep_: true when it moves.
    bool TakeKeptFall(Vector3& position);

    Vector3 pendingForce_;  // as acceleration, for the next step
    Vector3 pendingTorque_; // as angular acceleration, for the next step
    std::uint64_t forcesFor_ = 0; // the step the pending forces are for
    std::size_t enabledIndex_ = 0;
};

} // namespace engine
