// The tween service's constructors of tweens: one record per call, set up for its kind of value.

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/tweens/TweenService.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
void CopyValues(float* dst, const float* src, int n) { std::copy(src, src + n, dst); }
float SafeDuration(float d) { return d > 0 ? d : 0; } // NaN and negatives play as instant
} // namespace

// Records the end value and accessor without calling the getter. No target or life token is set,
// so the tween knows nothing of the object its functions touch.
Tween TweenService::MakeGetterTween(TweenAccessor access, const float* to, int dims, float duration) {
    TweenRecord& r = Allocate(false);
    r.kind = TweenKind::Getter;
    r.access = std::move(access);
    r.dims = static_cast<std::uint8_t>(dims);
    CopyValues(r.to, to, dims);
    r.duration = SafeDuration(duration);
    return Handle(r);
}

Tween TweenService::MakeTransformTween(Transform& t, TweenKind kind, const float* to, int dims, float duration) {
    TweenRecord& r = Allocate(false);
    r.kind = kind;
    r.transform = &t;
    // The token is what reveals that the object has died; the raw pointer in transform cannot.
    // target is the identity that KillAll compares with.
    r.targetLife = t.gameObject().LifeToken();
    r.hasTargetLife = true;
    r.target = &t;
    r.dims = static_cast<std::uint8_t>(dims);
    CopyValues(r.to, to, dims);
    r.duration = SafeDuration(duration);
    return Handle(r);
}

Tween TweenService::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return MakeGetterTween(TweenAccess<float>{std::move(get), std::move(set)}, &to, 1, duration);
}

Tween TweenService::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration) {
    const float v[2] = {to.x, to.y};
    return MakeGetterTween(TweenAccess<Vector2>{std::move(get), std::move(set)}, v, 2, duration);
}

Tween TweenService::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration) {
    const float v[3] = {to.x, to.y, to.z};
    return MakeGetterTween(TweenAccess<Vector3>{std::move(get), std::move(set)}, v, 3, duration);
}

Tween TweenService::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    const float v[4] = {to.r, to.g, to.b, to.a};
    return MakeGetterTween(TweenAccess<Color>{std::move(get), std::move(set)}, v, 4, duration);
}

Tween TweenService::AnchorPos(RectTransform& element, Vector2 to, float duration) {
    RectTransform* e = &element;
    // The lambdas hold a plain pointer to the element, so the life token set below is what guards
    // them once the element is gone.
    Tween h = To([e] { return e->anchoredPosition; }, [e](Vector2 p) { e->anchoredPosition = p; }, to, duration);
    // The handle was made just now, so its slot can be looked up without a generation check.
    TweenRecord& r = RecordAt(h.slot_);
    r.target = e;
    r.targetLife = element.LifeToken(); // the component itself may be removed before its object
    r.hasTargetLife = true;
    return h;
}

// The field's address doubles as the target, so KillAll(&field) finds this tween. A bare float has
// no life token, so its end goes unnoticed here.
Tween TweenService::To(float& field, float to, float duration) {
    TweenRecord& r = Allocate(false);
    r.kind = TweenKind::Field;
    r.field = &field;
    r.target = &field;
    r.dims = 1;
    r.to[0] = to;
    r.duration = SafeDuration(duration);
    return Handle(r);
}

Tween TweenService::Move(Transform& t, Vector3 to, float d) {
    const float v[3] = {to.x, to.y, to.z};
    return MakeTransformTween(t, TweenKind::Position, v, 3, d);
}
Tween TweenService::MoveX(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::PositionX, &to, 1, d); }
Tween TweenService::MoveY(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::PositionY, &to, 1, d); }
Tween TweenService::MoveZ(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::PositionZ, &to, 1, d); }

Tween TweenService::LocalMove(Transform& t, Vector3 to, float d) {
    const float v[3] = {to.x, to.y, to.z};
    return MakeTransformTween(t, TweenKind::LocalPosition, v, 3, d);
}
Tween TweenService::LocalMoveX(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::LocalX, &to, 1, d); }
Tween TweenService::LocalMoveY(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::LocalY, &to, 1, d); }
Tween TweenService::LocalMoveZ(Transform& t, float to, float d) { return MakeTransformTween(t, TweenKind::LocalZ, &to, 1, d); }

Tween TweenService::Scale(Transform& t, Vector3 to, float d) {
    const float v[3] = {to.x, to.y, to.z};
    return MakeTransformTween(t, TweenKind::Scale, v, 3, d);
}

Tween TweenService::Rotate(Transform& t, Quaternion to, float d) {
    // Rotations travel as four floats in x, y, z, w order; ApplyFrom builds its start values in
    // the same order.
    const float v[4] = {to.x, to.y, to.z, to.w};
    return MakeTransformTween(t, TweenKind::Rotation, v, 4, d);
}
Tween TweenService::LocalRotate(Transform& t, Quaternion to, float d) {
    const float v[4] = {to.x, to.y, to.z, to.w};
    return MakeTransformTween(t, TweenKind::LocalRotation, v, 4, d);
}
// Going through a quaternion drops whole turns: 370 degrees about one axis ends in the same pose
// as 10. RotateBy keeps them.
Tween TweenService::Rotate(Transform& t, Vector3 euler, float d) { return Rotate(t, Quaternion::Euler(euler), d); }
Tween TweenService::LocalRotate(Transform& t, Vector3 euler, float d) { return LocalRotate(t, Quaternion::Euler(euler), d); }

Tween TweenService::RotateBy(Transform& t, Vector3 axis, float degrees, float d, RotateSpace space) {
    // An identity rotation fills the end value; the real turn is kept as axis and degrees, because
    // a quaternion could not tell -360 from no turn at all.
    const float none[4] = {0, 0, 0, 1};
    Tween h = MakeTransformTween(t, space == RotateSpace::World ? TweenKind::RotateByWorld : TweenKind::RotateByLocal,
                                 none, 4, d);
    TweenRecord& r = RecordAt(h.slot_);
    r.axis = axis;
    r.degrees = degrees;
    return h;
}

TweenSequence TweenService::CreateSequence() {
    TweenRecord& r = Allocate(true);
    return TweenSequence(this, r.slot, r.generation);
}

void TweenService::ApplyFrom(TweenRecord& r, const float* values, int count) {
    // Declared outside the block below because values may point to it until the copy.
    float q[4];
    const bool rotation = r.kind == TweenKind::Rotation || r.kind == TweenKind::LocalRotation;
    // Three values for a rotation are Euler angles in degrees, while the record holds four
    // quaternion components, so they are converted before the count is checked.
    if (rotation && count == 3) {
        Quaternion e = Quaternion::Euler(values[0], values[1], values[2]);
        q[0] = e.x, q[1] = e.y, q[2] = e.z, q[3] = e.w;
        values = q;
        count = 4;
    }
    // Sequences and turns by an angle have no start value to set. For the other kinds the count
    // must equal dims, or the copy would leave components unset or write too many.
    if (r.kind == TweenKind::Sequence || r.kind == TweenKind::RotateByWorld || r.kind == TweenKind::RotateByLocal ||
        count != r.dims) {
        Log::Error("tween From ignored: a " + std::to_string(count) + "-value start for a tween of " +
                   std::to_string(r.dims) + " values");
        return;
    }
    CopyValues(r.from, values, count);
    r.fromSet = true;
    // Written at once, so the target shows its start value even before a delay has passed.
    if (!r.TargetGone()) r.Write(r.from);
}

void TweenService::AddToSequence(TweenRecord& seq, const Tween& t, float atTime, bool join) {
    // A handle from another service counts as dead, since its slot and generation mean nothing in
    // these pools.
    TweenRecord* c = t.service_ == this ? t.Record() : nullptr;
    // The order matters: the null test comes first because the later ones read the record. A
    // refused tween is left as it was and goes on playing by itself.
    const char* refused = !c                             ? "it is no longer alive"
                          : c == &seq                    ? "a sequence cannot hold itself"
                          : c->nested                    ? "it already belongs to a sequence"
                          : c->started                   ? "it has already started"
                          : seq.started                  ? "the sequence is already playing"
                                                         : nullptr;
    if (refused) {
        Log::Warning(std::string("tween not added to the sequence: ") + refused);
        return;
    }
    if (c->endless()) {
        Log::Warning("an endless tween in a sequence plays its loop once");
        // The timeline needs a finite length for each item, and an endless tween has none.
        c->loops = 1;
        c->NoteSettings();
    }
    c->nested = true;
    c->NotePass();
    // The sequence advances the tween from now on. An entry that cannot be taken out is counted as
    // stale, and the next sweep removes it because nested is set.
    if (!Unlist(*c)) ++staleEntries_; // its entry in the pass's list
    // Append A with a total time of 1 to an empty sequence: it starts at 0 and the duration
    // becomes 1. Append B with a delay of 0.5 and a total time of 2: joinAt is 1, the item starts
    // at 1.5 and the duration becomes 3.5. A tween joined next starts from 1, not 1.5, because
    // joinAt leaves the delay out.
    const float start = join ? seq.joinAt : (atTime < 0 ? seq.duration : atTime);
    seq.joinAt = start;
    SequenceItem item;
    item.record = c;
    item.generation = c->generation;
    item.start = start + c->delay;
    // Delay and length are read from the child's settings as they stand now, so those have to be
    // set before it is added.
    item.length = static_cast<float>(c->TotalTime());
    seq.duration = std::max(seq.duration, item.start + item.length);
    // Keeps items sorted by start. upper_bound goes past equal times, so items with the same start
    // stay in the order they were added: a new 1 among 0, 1, 2 lands between 1 and 2.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](float s, const SequenceItem& it) { return s < it.start; });
    seq.items.insert(at, std::move(item));
}

void TweenService::AddCallbackToSequence(TweenRecord& seq, std::function<void()> cb, float atTime) {
    if (seq.started) {
        Log::Warning("callback not added to the sequence: the sequence is already playing");
        return;
    }
    SequenceItem item;
    // joinAt is left alone, so a Join after a callback still lines up with the last tween.
    item.start = atTime < 0 ? seq.duration : atTime;
    item.isCallback = true;
    seq.hasCallbackItems = true;
    seq.NoteSettings();
    item.callback = std::move(cb);
    // A callback beyond the end stretches the timeline so that playback can reach it: one at 5 in
    // a timeline of 3 makes the duration 5.
    seq.duration = std::max(seq.duration, item.start);
    // Same ordering as for tweens: a callback placed at an occupied time goes behind the items
    // already there.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](float s, const SequenceItem& it) { return s < it.start; });
    seq.items.insert(at, std::move(item));
}

} // namespace engine
