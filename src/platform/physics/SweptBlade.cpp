#include "platform/physics/SweptBlade.h"

#include "platform/physics/BladeSweep.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

void SweptBlade::SetPivot(Vector3 worldPoint, Vector3 worldAxis) {
    Vector3 a = worldAxis.Normalized();
    if (a == Vector3{}) return; // no direction: keep the old axis
    bool same = pivotPoint() == worldPoint && axis_ == a; // set again each frame is fine
    pivot_ = worldPoint;
    axis_ = a;
    BladeSweep::Basis(axis_, u_, v_);
    hasPivotPoint_ = true;
    if (!same) tracking_ = false; // a new frame of reference: the next step starts afresh
}

Vector3 SweptBlade::pivotPoint() const { return hasPivotPoint_ ? pivot_ : transform().position(); }

void SweptBlade::Turn(float degrees) { TurnObject(gameObject(), pivotPoint(), axis_, degrees); }

void SweptBlade::TurnObject(GameObject& go, Vector3 point, Vector3 axis, float degrees) {
    Transform& t = go.transform();
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    t.SetPosition(point + q * (t.position() - point));
    t.SetRotation(q * t.rotation());
    BookTurn(go, axis, degrees);
}

void SweptBlade::BookTurn(GameObject& go, Vector3 axis, float degrees) {
    // A knife turns every frame: the blades below it are looked up again only when some object
    // gained or lost a component or a parent (a destroyed object counts), and the list calls no
    // game code.
    struct Found {
        const GameObject* object = nullptr;
        std::uint64_t structure = 0;
        std::vector<SweptBlade*> blades;
    };
    static thread_local Found found;
    if (found.object != &go || found.structure != GameObject::StructureVersion()) {
        found.blades.clear();
        go.GetComponentsInChildren<SweptBlade>(found.blades, true);
        found.object = &go;
        found.structure = GameObject::StructureVersion();
    }
    Vector3 a = axis.Normalized();
    for (SweptBlade* b : found.blades) {
        // Booked about the blade's own axis; a turn about some other axis is left to the fallback.
        float along = Vector3::Dot(a, b->axis_);
        if (std::fabs(along) > 0.999f) b->bookedTurn_ += (along > 0 ? 1.0 : -1.0) * degrees * (kPi / 180.0);
    }
}

double SweptBlade::MeasureAngle() const {
    return BladeSweep::AngleAcross(u_, v_, transform().rotation() * direction);
}

SweptBlade::Sweep SweptBlade::TakeSweep() {
    double now = MeasureAngle();
    if (!tracking_) {
        tracking_ = true;
        lastAngle_ = now;
        bookedTurn_ = 0;
        return {now, now, false};
    }
    // The transform tells the angle up to whole turns; the booked turn tells how many.
    double expected = lastAngle_ + bookedTurn_;
    double turned = bookedTurn_ + BladeSweep::WrapToPi(now - expected);
    Sweep s{lastAngle_, lastAngle_ + turned, true};
    lastAngle_ = s.to;
    bookedTurn_ = 0;
    return s;
}

void SweptBlade::OnColliderEnabled() {
    tracking_ = false;
    bookedTurn_ = 0;
}

void SweptBlade::OnColliderDisabled() { tracking_ = false; }

WorldShape SweptBlade::Shape() const {
    Vector3 p = pivotPoint();
    Vector3 d = transform().rotation() * direction;
    Vector3 along = (d - axis_ * Vector3::Dot(d, axis_)).Normalized();
    Vector3 level = axis_ * Vector3::Dot(transform().position() - p, axis_);
    WorldShape s;
    s.core = WorldShape::Core::Segment;
    s.a = p + level + along * innerRadius;
    s.b = p + level + along * outerRadius;
    s.radius = radius;
    return s;
}

} // namespace engine
