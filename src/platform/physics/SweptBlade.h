#pragma once
// A knife blade: a bar that turns about a pivot axis (the board's centre and its normal). Seen
// along the axis it runs from `innerRadius` to `outerRadius` out from the pivot in the direction
// of the object's local `direction`, and it is `radius` thick all round (a capsule). The physics
// step tests it over the whole angle it turned through since the last step, so a blade passing a
// cap's trigger in one step raises that trigger's exit in that same step, at any frame time and
// any speed below one turn per step; other colliders are taken as their bounding spheres at
// their position at the end of the step (caps do not move).
//
// Turn() (or TurnObject() on an object above the blades, such as a knife carrying a second blade)
// is the way to move it: the angle is booked, so even turns of more than half a circle in one step
// are swept the right way round. A blade turned by other means (a tween on its transform) is swept
// by the shorter way between its last and its new angle. innerRadius is at least 0: a bar through
// the centre is two blades.

#include "platform/physics/BladeSweep.h"
#include "platform/physics/Collider.h"

namespace engine {

class SweptBlade : public Collider {
public:
    Vector3 direction = Vector3::Right(); // local; the way the blade points from the pivot
    float innerRadius = 0.0f;
    float outerRadius = 1.0f;
    float radius = 0.05f;

    SweptBlade() {
        blade_ = this;
        BladeSweep::Basis(axis_, u_, v_);
    }

    // The axis it turns about, in world space. Until set: the object's own position and world z
    // (the board lies in the x-y plane).
    void SetPivot(Vector3 worldPoint, Vector3 worldAxis);
    Vector3 pivotPoint() const;
    Vector3 pivotAxis() const { return axis_; }
    // The two fixed axes across the pivot axis that angles are measured from (BladeSweep::Basis),
    // kept with the axis: the physics step asks every step.
    Vector3 acrossU() const { return u_; }
    Vector3 acrossV() const { return v_; }

    // Turns the blade's object about the pivot by `degrees` (right-handed about the axis).
    void Turn(float degrees);
    // Turns `go` about the world axis through `point` by `degrees`, and books the turn on every
    // blade on it or below it (active or not).
    static void TurnObject(GameObject& go, Vector3 point, Vector3 axis, float degrees);
    // Books a turn of `go` about a world `axis` by `degrees` on every blade on it or below it
    // (active or not) without moving it: for an object that sets its own pose after the turn
    // (a knife builds its pose from the whole turn so far), where a move here would be undone.
    static void BookTurn(GameObject& go, Vector3 axis, float degrees);

    // The blade's angle about the pivot now, radians, from the first of two fixed axes across it.
    double MeasureAngle() const;

    WorldShape Shape() const override;

    // --- used by the physics world ---
    struct Sweep {
        double from = 0; // radians, not wrapped: a step starts where the last one ended
        double to = 0;
        bool valid = false; // false on the first step after the blade became live
    };
    // Ends this step's sweep and starts the next one from the angle now.
    Sweep TakeSweep();

protected:
    void OnColliderEnabled() override;
    void OnColliderDisabled() override;

private:
    bool hasPivotPoint_ = false;
    Vector3 pivot_;
    Vector3 axis_ = Vector3::Forward();
    Vector3 u_, v_; // BladeSweep::Basis of axis_
    double lastAngle_ = 0;
    double bookedTurn_ = 0; // radians since the last step
    bool tracking_ = false;
};

} // namespace engine
