#pragma once
// One pooled tween or sequence of the TweenService: what it animates, its timing and its
// callbacks. Records live in the service's pools for the whole run and are reused; a record's
// generation changes whenever it dies, which is what makes old Tween handles harmless.
// Internal to the tween service and its handles.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class TweenKind : std::uint8_t {
    Getter,                     // through one of the getter/setter pairs below
    Field,                      // a float field
    Position, PositionX, PositionY, PositionZ,
    LocalPosition, LocalX, LocalY, LocalZ,
    Scale,
    Rotation, LocalRotation,    // to a quaternion, the shortest way
    RotateByWorld, RotateByLocal,
    Sequence,
};

template <class T> struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};
using TweenAccessor =
    std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vector2>, TweenAccess<Vector3>, TweenAccess<Color>>;

struct TweenRecord;

// One entry of a sequence's timeline, kept sorted by start time (ties in the order added).
struct SequenceItem {
    TweenRecord* record = nullptr; // the tween (null for a callback), while its generation is this:
    std::uint32_t generation = 0;
    float start = 0;
    float length = 0;
    float lastLocal = -1; // local time last applied; -1: not reached yet
    bool completed = false;
    bool isCallback = false;
    std::function<void()> callback;

    TweenRecord* Live() const;
};

// The plain values of a record (no callbacks, no owners). What the frame's pass reads of a tween that only moves its time fills the
// first cache line; of one that writes a transform or a field, the first two; the rest is read
// when a tween starts, ends, calls back or is looked for.
struct alignas(64) TweenRecordValues {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool alive = false;
    bool nested = false; // owned by a sequence
    bool started = false;
    bool paused = false;
    bool linkPaused = false;
    bool independent = false;
    bool relative = false;
    bool fromSet = false;
    bool completing = false;
    bool hasTargetLife = false;
    bool hasLink = false;
    bool hasCallbackItems = false; // sequence only: its timeline holds callbacks
    bool targetLost = false;       // in a sequence: its target was seen gone (it never comes back)
    bool lookOnly = false;         // Tween::SetLookOnly
    bool hasOnUpdate = false;      // whether onUpdate (onStepComplete) is set, read without
    bool hasOnStepComplete = false; // reaching the callbacks themselves
    bool quiet = false;            // NoteSettings
    bool quietLook = false;        // quiet and lookOnly (NoteSettings)
    TweenKind kind = TweenKind::Getter;
    std::uint8_t dims = 1;
    // The generation while the pass may step it by moving its time alone (NotePass), else 0,
    // which no generation is: one comparison tells the pass both that its entry still holds
    // this tween and that the tween can be stepped so.
    std::uint32_t timeOnlyKey = 0;
    float duration = 0;
    float timeScale = 1;
    // Where the time scale is read at every advance: `timeScale`, or a source given with
    // Tween::SetTimeScaleSource, which scaleSourceLife keeps alive. Records never move.
    const float* scaleFrom = &timeScale;
    double elapsed = 0;            // own time played, delay excluded
    int loops = 1;
    int completedLoops = 0;

    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    LinkBehaviour link = LinkBehaviour::KillOnDestroy;
    float delay = 0;
    float delayLeft = 0;
    double inverseDuration = 0; // set when the tween starts, when its length is final
    Transform* transform = nullptr;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};    // the end value (or the change, while `relative` and not started)
    float* field = nullptr;

    // Sequence only.
    float lastTime = -1; // timeline time last applied; -1 before the first
    float joinAt = 0;    // start of the tween added last, where Join places the next
    GameObject* linkObject = nullptr;

    // What is read only when a tween starts, ends or is looked for.
    const void* target = nullptr;
    Vector3 axis{};                // RotateBy
    float degrees = 0;             // RotateBy
};

struct TweenRecord : TweenRecordValues {
    std::vector<SequenceItem> items; // sequence only
    std::shared_ptr<const float> scaleSourceLife;
    std::weak_ptr<void> targetLife; // of the tweened object, when it is a scene object
    std::weak_ptr<void> linkLife;
    std::function<void()> onUpdate, onStepComplete;
    TweenAccessor access;
    std::function<void()> onStart, onComplete, onKill;

    bool endless() const { return loops < 0; }
    // Keeps `quiet`: whether a step of it only moves its time and writes its value, calling
    // nothing on the way but its end (a tween of a transform or a field, or a timeline without
    // callbacks, playing once, started, past its delay, without a link that asks its object).
    // Called wherever one of these settings changes; the pass reads only the answer.
    void NoteSettings() {
        const bool kindQuiet = kind == TweenKind::Sequence ? !hasCallbackItems : kind != TweenKind::Getter;
        quiet = loops == 1 && kindQuiet && started && !hasOnUpdate && !hasOnStepComplete && !(delayLeft > 0) &&
                (!hasLink || link == LinkBehaviour::KillOnDestroy);
        quietLook = quiet && lookOnly;
        NotePass();
    }
    // Keeps `timeOnlyKey`: whether the pass may take a step of it that falls short of its end by
    // moving its time alone (a live top-level look-only tween, quiet, playing, on the game's time).
    // Called wherever one of these changes.
    void NotePass() { timeOnlyKey = alive && !nested && !paused && !independent && quietLook ? generation : 0; }
    double TotalTime() const { return static_cast<double>(duration) * loops; }
    bool TargetGone() const { return hasTargetLife && targetLife.expired(); }
    // The time scale this advance plays at: a source's value is taken as SetTimeScale takes one.
    float TimeScaleNow() const {
        const float s = *scaleFrom;
        return s > 0 ? s : 0; // NaN too (timeScale itself is kept so)
    }

    // Reads the start value from the target (unless From gave one) and turns a relative end into
    // an absolute one.
    void CaptureStart();
    // Writes the value at eased progress e of loop number `loop` (incremental loops add up).
    void ApplyProgress(float e, int loop);
    // ApplyProgress(e, 0), with the kinds that move the board's pieces and pop-ups every frame
    // written here, where the frame's pass can take them in without a call.
    inline void ApplyFirstPlay(float e);
    inline bool WriteMoveOrScale(float k);
    // Writes `v` (dims values, or a quaternion for rotations) to the target.
    void Write(const float* v);
    // Back to the state of a fresh record; keeps the generation and the items' capacity.
    void Clear();
};

// The moves and scales of the board's pieces and pop-ups at progress k; false for other kinds.
[[gnu::always_inline]] inline bool TweenRecord::WriteMoveOrScale(float k) {
    auto at = [this, k](int i) { return from[i] + (to[i] - from[i]) * k; };
    switch (kind) {
    case TweenKind::Position: transform->SetPosition({at(0), at(1), at(2)}); return true;
    case TweenKind::PositionZ: {
        Vector3 p = transform->position();
        p.z = at(0);
        transform->SetPosition(p);
        return true;
    }
    case TweenKind::Scale: transform->localScale = {at(0), at(1), at(2)}; return true;
    default: return false;
    }
}

[[gnu::always_inline]] inline void TweenRecord::ApplyFirstPlay(float e) {
    // As ApplyProgress works them out: the progress of loop 0 is e + 0, value by value.
    if (!WriteMoveOrScale(e + 0.0f)) ApplyProgress(e, 0);
}

inline TweenRecord* SequenceItem::Live() const {
    return record && record->alive && record->generation == generation ? record : nullptr;
}

} // namespace engine
