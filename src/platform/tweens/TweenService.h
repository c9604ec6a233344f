#pragma once
// The tween service: creates, advances and ends every tween and sequence of the game. One service
// exists per run; whoever constructs it (the front end, or a test) makes it Current(). Attached to
// an Engine it advances in the tweens phase of each frame (after the frame tasks, before physics),
// with the frame's scaled time, or unscaled time for tweens set to ignore the time scale.
//
// Timing rules the game is written against:
// - A tween created during a frame, before the tweens phase, advances by that frame's time in the
//   same frame. One created inside a tween callback (during the tweens phase) first advances in
//   the next frame.
// - A tween starts from the value found when it first advances (after its delay), unless given a
//   start with From. A tween of length 0 completes at its first advance.
// - Tweens of a Transform (or of an element's anchored position) hold the life of their target:
//   when it is destroyed the tween is killed (no OnComplete), so it never writes into a freed
//   object. Tweens of getters and setters should be linked (SetLink) to the object they touch.
//   A getter or setter that throws is logged and its tween killed.
// - Records are pooled. Reserve(5000, 100) at boot makes steady play allocate nothing (callbacks
//   that capture no more than two pointers are stored in place); beyond the reservation the
//   pools grow (logged once).
// - Callbacks run on the frame thread; an exception thrown by one is logged and the frame goes on.

#include "platform/core/ChunkedVector.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenRecord.h"
#include "platform/tweens/TweenEase.h"
#include "platform/tweens/TweenSequence.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;
class RectTransform;
class Transform;

enum class RotateSpace { World, Local };

class TweenService {
public:
    TweenService();
    // Also attaches to `engine` (see Attach).
    explicit TweenService(Engine& engine);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The service made last (and still alive). Aborts with a log line when there is none.
    static TweenService& Current();
    static bool HasCurrent();
    // Whether `service` is a service alive now and the one that had `serial` (handles ask this
    // before they touch their service).
    static bool IsLive(const TweenService* service, std::uint32_t serial);
    std::uint32_t serial() const { return serial_; }

    // Advances the tweens in the engine's tweens phase, with Time's deltas, until this service
    // goes away or is attached elsewhere.
    void Attach(Engine& engine);
    // Grows the pools to hold this many live tweens and sequences without allocating.
    void Reserve(std::size_t tweens, std::size_t sequences);

    // The ease of every tween not given one (sequences default to Linear).
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease e) { defaultEase_ = e == Ease::Unset ? Ease::OutQuad : e; }

    // Set by a front end that draws nothing (the headless runner): the tweens set look-only
    // write their values only at their ends (Tween::SetLookOnly). A window leaves it off.
    bool drawsNothing = false;

    // One step of every tween: scaledDt for ordinary tweens, unscaledDt for those set to ignore
    // the time scale. The engine hook calls it; tests may call it directly.
    void Update(float scaledDt, float unscaledDt);

    // --- values through a getter and a setter (the getter is read when the tween starts) ---
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // A float field; the field is the tween's target. The owner must outlive the tween or link it.
    Tween To(float& field, float to, float duration);
    // An anchored position of an interface element, through its getter and setter.
    Tween AnchorPos(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration) {
        return To(std::move(get), std::move(set), to, duration);
    }
    // The anchored position of an element; the element is the target, and the tween ends when
    // its object is destroyed, as transform tweens do.
    Tween AnchorPos(RectTransform& element, Vector2 to, float duration);

    // --- transforms (the Transform is the target) ---
    Tween Move(Transform& t, Vector3 to, float duration);  // world position
    Tween MoveX(Transform& t, float to, float duration);
    Tween MoveY(Transform& t, float to, float duration);
    Tween MoveZ(Transform& t, float to, float duration);
    Tween LocalMove(Transform& t, Vector3 to, float duration);
    Tween LocalMoveX(Transform& t, float to, float duration);
    Tween LocalMoveY(Transform& t, float to, float duration);
    Tween LocalMoveZ(Transform& t, float to, float duration);
    Tween Scale(Transform& t, Vector3 to, float duration); // local scale
    Tween Scale(Transform& t, float uniform, float duration) { return Scale(t, {uniform, uniform, uniform}, duration); }
    // World rotation to Euler angles (degrees), the shortest way round.
    Tween Rotate(Transform& t, Vector3 eulerDegrees, float duration);
    Tween LocalRotate(Transform& t, Vector3 eulerDegrees, float duration);
    Tween Rotate(Transform& t, Quaternion to, float duration);
    Tween LocalRotate(Transform& t, Quaternion to, float duration);
    // Turns by `degrees` about `axis` (of the world or of the object) on top of the rotation found
    // at the start; whole turns and more are kept (-360 is one full turn). Incremental loops keep
    // turning.
    Tween RotateBy(Transform& t, Vector3 axis, float degrees, float duration, RotateSpace space);

    TweenSequence CreateSequence();

    // Kills every tween and sequence whose target is `target`; returns how many.
    int KillAll(const void* target, bool complete = false);
    int KillAll(bool complete = false);

    // Live top-level tweens and sequences (tweens inside a sequence are not counted).
    std::size_t PlayingCount() const;
    std::size_t LiveTweenCount() const { return pools_[0].live; }
    std::size_t LiveSequenceCount() const { return pools_[1].live; }
    std::size_t TweenCapacity() const { return pools_[0].records.size(); }
    std::size_t SequenceCapacity() const { return pools_[1].records.size(); }

    // --- used by the handles ---
    TweenRecord* Resolve(std::uint32_t slot, std::uint32_t generation);
    const TweenRecord* Resolve(std::uint32_t slot, std::uint32_t generation) const;
    void KillRecord(TweenRecord& r, bool complete);
    void CompleteRecord(TweenRecord& r);
    void RestartRecord(TweenRecord& r);
    void AddToSequence(TweenRecord& seq, const Tween& child, float atTime, bool join);
    void AddCallbackToSequence(TweenRecord& seq, std::function<void()> cb, float atTime);
    void ApplyFrom(TweenRecord& r, const float* values, int count);
    void Fire(const std::function<void()>& cb, const char* which) {
        if (cb) FireNow(cb, which); // most tweens have no callback for most of what happens
    }
    // Recycles the records killed so far, unless a pass or a callback is still running.
    void FlushDead();

private:
    struct Pool {
        ChunkedVector<TweenRecord> records; // records stay put while callbacks add more
        std::vector<std::uint32_t> free;
        std::size_t live = 0;
        bool warned = false;
    };

    // A top-level record as it was when listed; records never move, so the pointer stays good
    // and the generation tells whether it is still the same tween.
    struct Entry {
        TweenRecord* record;
        std::uint32_t generation;
        TweenRecord* Live() const { return record->alive && record->generation == generation ? record : nullptr; }
    };

    void FireNow(const std::function<void()>& cb, const char* which);
    TweenRecord& Allocate(bool sequence);
    TweenRecord& RecordAt(std::uint32_t slot);
    Tween Handle(const TweenRecord& r) { return Tween(this, r.slot, r.generation); }
    Tween MakeTransformTween(Transform& t, TweenKind kind, const float* to, int dims, float duration);
    Tween MakeGetterTween(TweenAccessor access, const float* to, int dims, float duration);

    // Playback (TweenPlayback.cpp).
    bool StepEntry(Entry e, float scaledDt, float unscaledDt);
    void Advance(TweenRecord& r, float dt);
    bool OnlyTimeMoves(TweenRecord& r, float dt);
    void PlayOnceQuietly(TweenRecord& r, float dt);
    void FinishStep(TweenRecord& r, double total);
    bool CheckLink(TweenRecord& r);
    void Startup(TweenRecord& r, bool callbacks);
    void Finish(TweenRecord& r);
    void Seek(TweenRecord& r, double fromPos, double toPos, bool callbacks);
    void SeekSequence(TweenRecord& r, double fromPos, double toPos, bool callbacks);
    void ApplyTimeline(TweenRecord& seq, float t, bool callbacks);
    void ApplyTweens(TweenRecord& seq, float t, bool callbacks);
    void SeekChild(TweenRecord& child, SequenceItem& item, float local, bool callbacks);

    // Targets and links die only when an object or a component is deleted, which moves
    // GameObject::StructureVersion(); while it stays where every tween was last seen with its
    // target and link alive, the pass asks none of them again.
    bool LivesMayHaveChanged() const;
    // Marks the tweens in `seq` (and in sequences within it) whose target is gone, so that they
    // are skipped when the timeline reaches them without being asked again.
    void NoteLostTargets(TweenRecord& seq);
    bool ChildTargetGone(TweenRecord& child) const; // (TweenServicePlayback.cpp, where it is used)

    Pool pools_[2];
    std::vector<Entry> active_;       // top-level records in creation order
    std::vector<std::uint32_t> dead_; // killed records, recycled when nothing runs any more
    std::size_t staleEntries_ = 0; // entries of active_ no longer listed: ended, or in a sequence
    // Entries below this index are being walked (by the pass, or KillAll): they keep their places.
    std::size_t walkedEntries_ = 0;
    // Takes the entry of `r`, which has just joined a sequence, out of the list when it is one
    // of the last few and no walk reaches it; false when it stays (stale).
    bool Unlist(const TweenRecord& r);
    Ease defaultEase_ = Ease::OutQuad;
    std::uint32_t serial_ = 0;
    int updating_ = 0;
    std::uint64_t livesSeenAt_ = 0; // the structure version at which every tween's lives were seen
    Subscription hook_;
};

} // namespace engine
