#pragma once
// A handle to one running tween or sequence of the TweenService. Handles are small values that
// the game keeps in fields (a piece's motion, the balance pulse, the knife spin). They are
// checked: once the tween has been killed or has completed, and even after its record has been
// reused for another tween, every call on an old handle does nothing and every query answers as
// for a dead tween (IsActive false, Elapsed 0). A default-constructed handle is such a dead one.
//
// The setters return the handle so a tween reads as one statement:
//   service.Scale(t, {1.1f, 1.1f, 1.1f}, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {...});
// Settings that shape the timing (ease, loops, delay, From) are meant to be given right after
// creation, before the first frame has advanced the tween.

#include "platform/core/Math.h"
#include "platform/tweens/TweenEase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class GameObject;
class TweenService;
struct TweenRecord;

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every second loop plays backwards
    Incremental, // each loop starts where the last one ended (the change adds up)
};

// What a link to a scene object does when that object goes away or is deactivated. In every case
// the tween is killed (without completing) when the object is destroyed.
enum class LinkBehaviour {
    KillOnDestroy,
    KillOnDisable,              // also killed when the object is no longer active in the hierarchy
    PauseOnDisable,             // paused while the object is inactive; stays paused afterwards
    PauseOnDisablePlayOnEnable, // paused while inactive, plays again when it is active again
    CompleteOnDisable,          // completed (end value, OnComplete) when the object is deactivated
};

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // --- settings ---
    Tween& SetEase(Ease ease);
    // count: number of plays (1 = once); -1 plays endlessly.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds to wait (in the tween's own time) before the first play; top-level tweens only.
    Tween& SetDelay(float seconds);
    // true: advances with unscaled time, so the game's time scale does not slow it down.
    Tween& SetUpdate(bool independentOfTimeScale);
    // Per-tween speed multiplier; may be changed at any moment, also while the tween runs.
    Tween& SetTimeScale(float scale);
    // Takes the speed multiplier from *source at every advance (as SetTimeScale would take that
    // value), for tweens that all follow one speed their owner keeps: the owner writes it once
    // and no tween needs telling. SetTimeScale (or a null source) ends it.
    Tween& SetTimeScaleSource(std::shared_ptr<const float> source);
    // Ties the tween to a scene object (see LinkBehaviour).
    Tween& SetLink(GameObject& go, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // Any pointer the game uses to find its tweens again (TweenService::KillAll(target)).
    // Transform tweens are given their Transform and field tweens their field automatically.
    Tween& SetTarget(const void* target);
    // Makes the tween start from `from` instead of the value found when it starts, and applies
    // `from` at once. The overload must match the tweened value (rotations take Euler angles);
    // a mismatch is logged and ignored. Not for sequences or RotateBy.
    Tween& From(float from);
    Tween& From(Vector2 from);
    Tween& From(Vector3 from);
    // The end value becomes start + the given change (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    // What the tween moves only shows (a pop-up's flight, a piece coming out of its cap): under
    // a service that draws nothing (TweenService::drawsNothing), a tween that plays once with
    // nothing to call but its end writes its value only at its end, where it ends as always.
    Tween& SetLookOnly(bool lookOnly = true);

    // --- callbacks (run on the frame thread, from the tweens phase; they may create and kill
    // tweens, this one included; an exception is logged and the frame goes on) ---
    Tween& OnStart(Callback cb);    // the first time the tween advances (after its delay)
    Tween& OnUpdate(Callback cb);   // after every advance that changed its value
    Tween& OnStepComplete(Callback cb); // at the end of every loop
    Tween& OnComplete(Callback cb); // once, when the last loop has ended (never for endless tweens)
    Tween& OnKill(Callback cb);     // once, when the tween goes away for any reason

    // --- control ---
    // Removes the tween. With complete = true it first jumps to its end value and runs
    // OnComplete (an endless tween just ends where it is).
    void Kill(bool complete = false);
    // Jumps to the end value, runs OnComplete and ends the tween. Does nothing for endless tweens.
    void Complete();
    void Pause();
    void Play();
    // Back to the start, running again (loops and callbacks start over; OnStart is not repeated).
    void Restart();

    // --- queries ---
    bool IsActive() const;  // alive: neither killed nor completed
    bool IsPlaying() const; // alive, started or waiting its delay, not paused
    // Seconds of the tween's own time played so far, delay excluded, across loops.
    float Elapsed() const;
    // Duration of one loop in seconds (for a sequence: its whole length).
    float Duration() const;
    float TimeScale() const;
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;
    explicit operator bool() const { return IsActive(); }

protected:
    friend class TweenService;
    friend class TweenSequence;
    Tween(TweenService* service, std::uint32_t slot, std::uint32_t generation);
    // The live record, or null (dead tween, recycled record, or a service that is gone).
    TweenRecord* Record() const;

    TweenService* service_ = nullptr;
    std::uint32_t serviceSerial_ = 0; // tells a service apart from a later one at the same address
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
