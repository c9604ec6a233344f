#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween. Tweens given
// to a sequence belong to it from then on: they are advanced only by the sequence (their own
// loops and easing still apply; endless loops are played once) and are killed with it. Build the
// whole timeline right after creating the sequence, before the next frame starts it.
//
//   Append(t)        t starts where the timeline currently ends
//   Join(t)          t starts with the tween appended or inserted last
//   Insert(at, t)    t starts `at` seconds after the start of the sequence
//   AppendInterval   the end of the timeline moves on by `seconds`
//   AppendCallback   `cb` runs when playback reaches the current end of the timeline
//   InsertCallback   `cb` runs when playback reaches `at`
// A tween's start value is taken when the sequence first reaches it, unless it was given one with
// From (applied at once, when the timeline is built). Callbacks run when playback passes them going
// forward (not on the way back of a yoyo loop), in timeline order even within one long frame.
// A sequence eases its whole timeline (Linear unless told otherwise); incremental loops of a
// sequence play as restarts. Complete (and Kill(true)) puts every tween at its end without
// running the callbacks inside the sequence, then runs the sequence's own OnComplete.

#include "platform/tweens/Tween.h"

namespace engine {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence& Append(Tween t);
    TweenSequence& Join(Tween t);
    TweenSequence& Insert(float atTime, Tween t);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(Callback cb);
    TweenSequence& InsertCallback(float atTime, Callback cb);

    // The settings of Tween, returning the sequence so the chain keeps its type.
    TweenSequence& SetEase(Ease e) { Tween::SetEase(e); return *this; }
    TweenSequence& SetLoops(int count, LoopType type = LoopType::Restart) { Tween::SetLoops(count, type); return *this; }
    TweenSequence& SetDelay(float s) { Tween::SetDelay(s); return *this; }
    TweenSequence& SetUpdate(bool independent) { Tween::SetUpdate(independent); return *this; }
    TweenSequence& SetTimeScale(float s) { Tween::SetTimeScale(s); return *this; }
    TweenSequence& SetLookOnly(bool lookOnly = true) { Tween::SetLookOnly(lookOnly); return *this; }
    TweenSequence& SetLink(GameObject& go, LinkBehaviour b = LinkBehaviour::KillOnDestroy) { Tween::SetLink(go, b); return *this; }
    TweenSequence& SetTarget(const void* target) { Tween::SetTarget(target); return *this; }
    TweenSequence& OnStart(Callback cb) { Tween::OnStart(std::move(cb)); return *this; }
    TweenSequence& OnUpdate(Callback cb) { Tween::OnUpdate(std::move(cb)); return *this; }
    TweenSequence& OnStepComplete(Callback cb) { Tween::OnStepComplete(std::move(cb)); return *this; }
    TweenSequence& OnComplete(Callback cb) { Tween::OnComplete(std::move(cb)); return *this; }
    TweenSequence& OnKill(Callback cb) { Tween::OnKill(std::move(cb)); return *this; }

private:
    friend class TweenService;
    TweenSequence(TweenService* s, std::uint32_t slot, std::uint32_t gen) : Tween(s, slot, gen) {}
};

} // namespace engine
