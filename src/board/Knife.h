#pragma once
// The blade that turns about the centre of the board. It does not cut by collision: its
// collider only tells each cap when the blade has passed, and the cap then pushes out the next
// piece, which is cut when the blade comes round again.
//
// States: still until the level starts; turning (the rotation step runs each frame);
// spinning while the double-knife boost brings out or puts away the second blade (the spin
// tween turns the knife and both colliders are off, so no cap sends a piece meanwhile).

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tweens/Tween.h"

#include <cstdint>
#include <memory>

class PastaManager;
class SecondKnife;

namespace engine {
class Collider;
class Material;
class Rigidbody;
class TrailRenderer;
class Transform;
} // namespace engine

class Knife : public engine::Component {
public:
    // Authored: the second blade, a child object that is inactive until it opens.
    engine::Ref<::SecondKnife> secondKnife;
    // Set by the knife manager before the knife is activated.
    engine::Ref<::PastaManager> PastaManager;
    // The last spin started by opening or closing the second blade.
    engine::Tween KnifeTween;

    ::SecondKnife* SecondKnife() const { return secondKnife.Get(); }
    engine::Collider* BladeCollider() const { return _collider; }
    engine::TrailRenderer* Trail() const { return trail; }
    bool IsTurning() const { return turning; }

    // One full spin, then the second blade is out; IncomeFactor doubles as the spin begins.
    void OpenSecondKnife();
    // Half a spin, then the second blade is away; IncomeFactor halves as the spin ends.
    void CloseSecondKnife();
    // Both blades' trails, whether the second blade is out or not.
    void OpenTrail();
    void CloseTrail();
    void ChangeTrailRenderer(const std::shared_ptr<engine::Material>& material);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartRotating();
    void StopRotating();
    void RotationStep(::PastaManager& pm);
    void BeginTurn(engine::Vector3 pivot, engine::Vector3 axis);
    void SetTrailsEmitting(bool on);
    engine::Tween Spin(float degrees);

    engine::Collider* _collider = nullptr;
    engine::TrailRenderer* trail = nullptr;
    engine::Transform* pmTransform = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    bool turning = false; // the rotation step runs each frame
    // The turn since the knife last started turning, in degrees within one circle, kept in double:
    // each frame the pose is built afresh from it and the pose it started from, instead of
    // compounding one more small turn onto the last rotation, whose rounding shrank the
    // quaternion over hours of play until the blade no longer reached round the board.
    double turnedDegrees = 0;
    bool turnBegun = false;
    engine::Vector3 turnPivot;
    engine::Vector3 turnAxis;
    // The board's centre and up of the last step, and the board's worldVersion then: while it
    // stays, they are the same.
    std::uint64_t boardVersion = 0;
    engine::Vector3 boardCentre;
    engine::Vector3 boardUp;
    // The axis of the last step, bit for bit (an axis equal to the turn's may differ in the sign of
    // a zero), and its Normalized(), as AngleAxis takes it.
    engine::Vector3 stepAxis;
    engine::Vector3 stepUnitAxis;
    engine::Vector3 turnStartOffset; // the knife's position from the pivot
    engine::Quaternion turnStartRotation;
    // The knife turns about its own origin, so its world position, and the local one its parents
    // give for it, stay the same from frame to frame.
    engine::LocalPointMemo placedAt;
    engine::Subscription levelStartSubscription;
};
