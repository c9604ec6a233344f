/*
 * Moves values between a tween's target and the float arrays `from` and `to`, whose layout depends
 * on the kind: a single axis or field uses slot 0, a vector or colour its components, a rotation a
 * quaternion. CaptureStart has to run before ApplyProgress, which blends from `from` and writes
 * the target directly or through Write. The RotateBy kinds turn by `degrees` about `axis` and do
 * not read `to`. Clear readies the record for its next use.
 */
#include "platform/tweens/TweenRecord.h"

#include "platform/core/Transform.h"

#include <memory>
#include <utility>

namespace engine {

namespace {
Quaternion ToQuat(const float* v) { return {v[0], v[1], v[2], v[3]}; }
// Slot order x, y, z, w, which ToQuat relies on when it reads the values back.
void FromQuat(Quaternion q, float* v) {
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
    v[3] = q.w;
}
void FromVec(Vector3 p, float* v) {
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
}
// For these kinds the slots hold a quaternion, so adding or blending them one by one would not
// give a rotation.
bool IsRotation(TweenKind k) {
    return k == TweenKind::Rotation || k == TweenKind::LocalRotation || k == TweenKind::RotateByWorld ||
           k == TweenKind::RotateByLocal;
}
} // namespace

void TweenRecord::CaptureStart() {
    // A value given by From stays; the relative step below still runs and counts from it.
    if (!fromSet) {
        switch (kind) {
        case TweenKind::Getter:
            std::visit(
                [this](auto& a) {
                    using A = std::decay_t<decltype(a)>;
                    // An accessor left at monostate matches no branch, and `from` keeps what it
                    // held.
                    if constexpr (std::is_same_v<A, TweenAccess<float>>) from[0] = a.get();
                    else if constexpr (std::is_same_v<A, TweenAccess<Vector2>>) {
                        Vector2 p = a.get();
                        from[0] = p.x, from[1] = p.y;
                    } else if constexpr (std::is_same_v<A, TweenAccess<Vector3>>) FromVec(a.get(), from);
                    else if constexpr (std::is_same_v<A, TweenAccess<Color>>) {
                        Color c = a.get();
                        from[0] = c.r, from[1] = c.g, from[2] = c.b, from[3] = c.a;
                    }
                },
                access);
            break;
        case TweenKind::Field: from[0] = *field; break;
        case TweenKind::Position: FromVec(transform->position(), from); break;
        case TweenKind::PositionX: from[0] = transform->position().x; break;
        case TweenKind::PositionY: from[0] = transform->position().y; break;
        case TweenKind::PositionZ: from[0] = transform->position().z; break;
        case TweenKind::LocalPosition: FromVec(transform->localPosition, from); break;
        case TweenKind::LocalX: from[0] = transform->localPosition.x; break;
        case TweenKind::LocalY: from[0] = transform->localPosition.y; break;
        case TweenKind::LocalZ: from[0] = transform->localPosition.z; break;
        case TweenKind::Scale: FromVec(transform->localScale, from); break;
        case TweenKind::Rotation:
        case TweenKind::RotateByWorld: FromQuat(transform->rotation(), from); break;
        case TweenKind::LocalRotation:
        case TweenKind::RotateByLocal: FromQuat(transform->localRotation, from); break;
        case TweenKind::Sequence: break;
        }
    }
    // With from = 2 and a change of 3, `to` becomes 5. Rotations are skipped, as a sum of
    // quaternion components is no turn.
    if (relative && !IsRotation(kind))
        for (int i = 0; i < dims; ++i) to[i] += from[i];
    // Cleared so that another capture does not add the start a second time, which would make that
    // 5 a 7. A rotation simply loses the flag.
    relative = false;
}

// Each kind writes its own target straight away: every moving piece comes through here every
// frame. The values are worked out as Write expects them, value by value from `from` towards `to`.
void TweenRecord::ApplyProgress(float e, int loop) {
    // Incremental loops shift the progress by whole plays: from 0 to 10, e = 0.5 in loop 2 gives k
    // = 2.5 and the value 25. For other loop types `loop` changes nothing, so a backwards Yoyo
    // play has to arrive as a falling e.
    const float k = e + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f);
    auto at = [this, k](int i) { return from[i] + (to[i] - from[i]) * k; };
    auto setAxis = [this](int axisIndex, bool world, float value) {
        // The position is read anew so the other two axes keep their present values; tweens of X
        // and Y can thus run on one transform together.
        Vector3 p = world ? transform->position() : transform->localPosition;
        (axisIndex == 0 ? p.x : axisIndex == 1 ? p.y : p.z) = value;
        if (world) transform->SetPosition(p);
        else transform->localPosition = p;
    };
    switch (kind) {
    case TweenKind::Position:
    case TweenKind::PositionZ:
    // The result can be ignored: these three kinds are exactly the ones WriteMoveOrScale accepts.
    // ApplyFirstPlay comes here only for the rest, so the work is not done twice.
    case TweenKind::Scale: WriteMoveOrScale(k); return;
    case TweenKind::PositionX: setAxis(0, true, at(0)); return;
    case TweenKind::PositionY: setAxis(1, true, at(0)); return;
    case TweenKind::LocalPosition: transform->localPosition = {at(0), at(1), at(2)}; return;
    case TweenKind::LocalX: setAxis(0, false, at(0)); return;
    case TweenKind::LocalY: setAxis(1, false, at(0)); return;
    case TweenKind::LocalZ: setAxis(2, false, at(0)); return;
    case TweenKind::Field: *field = at(0); return;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
        float v[4];
        // Uses e and not k: the end is a fixed orientation, so Incremental loops do not add up
        // here.
        FromQuat(Quaternion::Slerp(ToQuat(from), ToQuat(to), e), v);
        Write(v);
        return;
    }
    case TweenKind::RotateByWorld: {
        float v[4];
        // The turn stands on the left, so `axis` is a world axis. Scaling the angle instead of
        // blending quaternions keeps long turns whole: 720 degrees at k = 0.25 is a half turn,
        // where a shortest-way blend would see no turn at all.
        FromQuat(Quaternion::AngleAxis(degrees * k, axis) * ToQuat(from), v);
        Write(v);
        return;
    }
    case TweenKind::RotateByLocal: {
        float v[4];
        // With the turn on the right, `axis` is taken in the object's own frame as it stood at the
        // start.
        FromQuat(ToQuat(from) * Quaternion::AngleAxis(degrees * k, axis), v);
        Write(v);
        return;
    }
    case TweenKind::Getter: {
        float v[4];
        // Slots past `dims` stay unset, so `dims` must cover the components of the accessor's
        // type: 1, 2, 3 or 4.
        for (int i = 0; i < dims; ++i) v[i] = at(i);
        Write(v);
        return;
    }
    case TweenKind::Sequence: return;
    }
}

// Takes final values and looks at neither `from`, `to` nor the loop. The RotateBy kinds also
// expect a finished quaternion here, not an angle.
void TweenRecord::Write(const float* v) {
    auto setAxis = [&](int axisIndex, bool world) {
        Vector3 p = world ? transform->position() : transform->localPosition;
        (axisIndex == 0 ? p.x : axisIndex == 1 ? p.y : p.z) = v[0];
        if (world) transform->SetPosition(p);
        else transform->localPosition = p;
    };
    switch (kind) {
    case TweenKind::Getter:
        std::visit(
            [v](auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, TweenAccess<float>>) a.set(v[0]);
                else if constexpr (std::is_same_v<A, TweenAccess<Vector2>>) a.set(Vector2{v[0], v[1]});
                else if constexpr (std::is_same_v<A, TweenAccess<Vector3>>) a.set(Vector3{v[0], v[1], v[2]});
                else if constexpr (std::is_same_v<A, TweenAccess<Color>>) a.set(Color{v[0], v[1], v[2], v[3]});
            },
            access);
        break;
    case TweenKind::Field: *field = v[0]; break;
    case TweenKind::Position: transform->SetPosition({v[0], v[1], v[2]}); break;
    case TweenKind::PositionX: setAxis(0, true); break;
    case TweenKind::PositionY: setAxis(1, true); break;
    case TweenKind::PositionZ: setAxis(2, true); break;
    case TweenKind::LocalPosition: transform->localPosition = {v[0], v[1], v[2]}; break;
    case TweenKind::LocalX: setAxis(0, false); break;
    case TweenKind::LocalY: setAxis(1, false); break;
    case TweenKind::LocalZ: setAxis(2, false); break;
    case TweenKind::Scale: transform->localScale = {v[0], v[1], v[2]}; break;
    case TweenKind::Rotation:
    case TweenKind::RotateByWorld: transform->SetRotation(ToQuat(v)); break;
    case TweenKind::LocalRotation:
    case TweenKind::RotateByLocal: transform->localRotation = ToQuat(v); break;
    case TweenKind::Sequence: break;
    }
}

void TweenRecord::Clear() {
    // A fresh record starts at generation 1. Without carrying the old number over, a handle from
    // an earlier use could match again.
    const std::uint32_t keepSlot = slot, keepGeneration = generation;
    // Taken out before the record is destroyed, so the vector's memory survives; clearing it drops
    // the entries and their callbacks but not the capacity.
    std::vector<SequenceItem> keepItems = std::move(items);
    keepItems.clear();
    // Made afresh in place: cheaper than building a whole record aside and moving it over.
    std::destroy_at(this);
    // Construction in place also points scaleFrom at this record's own timeScale; a record moved
    // over from elsewhere would bring the address of the other one's.
    std::construct_at(this);
    slot = keepSlot;
    generation = keepGeneration;
    items = std::move(keepItems);
}

} // namespace engine
