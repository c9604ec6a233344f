// How the tween service moves a tween through its time: delays, loops (restart, yoyo,
// incremental), the timeline of sequences, links to scene objects and the callbacks on the way.

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tweens/TweenService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {
constexpr int kMaxLoopsPerStep = 64;

// Loop number at own time `pos`; a finished tween stays in its last loop. Multiplies by the
// reciprocal set at start-up (this runs for every tween every frame), then corrects the rounding
// so a position exactly on a loop boundary belongs to the loop it begins.
[[gnu::always_inline]] inline int LoopAt(const TweenRecord& r, double pos) {
    if (r.loops == 1) return 0; // most tweens play once: every position lies in the only loop
    if (r.duration <= 0) return r.endless() ? 0 : r.loops - 1;
    const double d = r.duration;
    int loop = static_cast<int>(pos * r.inverseDuration);
    if ((loop + 1) * d <= pos) ++loop;
    else if (loop * d > pos) --loop;
    if (!r.endless() && loop > r.loops - 1) loop = r.loops - 1;
    return loop > 0 ? loop : 0;
}

// Linear progress in [0, 1] within loop `loop`, already turned round for the backward yoyo loops.
[[gnu::always_inline]] inline float ProgressAt(const TweenRecord& r, double pos, int loop) {
    float p = 1;
    if (r.duration > 0) p = static_cast<float>(std::clamp((pos - loop * double(r.duration)) * r.inverseDuration, 0.0, 1.0));
    return r.loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - p : p;
}

[[gnu::always_inline]] inline int LoopsCompleted(const TweenRecord& r) {
    if (r.loops == 1) return r.duration <= 0 || r.elapsed >= r.TotalTime() ? 1 : 0;
    if (r.duration <= 0) return r.endless() ? 0 : r.loops;
    const int loop = LoopAt(r, r.elapsed);
    // In the last loop of a finite tween, its end completes it.
    return !r.endless() && r.elapsed >= r.TotalTime() ? r.loops : loop;
}

// A tween (not a sequence) put at own time `pos`.
[[gnu::always_inline]] inline void SeekTween(TweenRecord& r, double pos) {
    if (r.loops == 1) { // most tweens play once: loop 0, never turned round
        r.ApplyFirstPlay(TweenEase::Evaluate(r.ease, ProgressAt(r, pos, 0)));
        return;
    }
    const int loop = LoopAt(r, pos);
    r.ApplyProgress(TweenEase::Evaluate(r.ease, ProgressAt(r, pos, loop)), loop);
}

} // namespace

// A look-only tween or timeline that nothing draws, short of its end after this step: the step
// only moves its time, as PlayOnceQuietly and Advance would move it.
[[gnu::always_inline]] inline bool TweenService::OnlyTimeMoves(TweenRecord& r, float dt) {
    if (!r.quietLook || !drawsNothing || !(dt > 0)) return false;
    const double total = r.duration;
    const double e = std::min(r.elapsed + dt, total);
    if (!(e < total)) return false;
    r.elapsed = e;
    return true;
}

// The steps of Advance below for one play (its total time is its duration, its loop the first),
// taken by the pass itself for the tweens that play once quietly.
[[gnu::always_inline]] inline void TweenService::PlayOnceQuietly(TweenRecord& r, float dt) {
    const double total = r.duration;
    r.elapsed = std::min(r.elapsed + dt, total);
    // Short of its end, a look-only tween that nothing draws has nothing to do: its value is
    // worked out from its time alone, so writing it at the end gives what every frame would.
    if (r.lookOnly && drawsNothing && r.elapsed < total) return;
    r.ApplyFirstPlay(TweenEase::Evaluate(r.ease, ProgressAt(r, r.elapsed, 0)));
    if (!r.alive) return;
    r.completedLoops = r.duration <= 0 || r.elapsed >= total ? 1 : 0;
    if (r.elapsed >= total) Finish(r);
}

bool TweenService::LivesMayHaveChanged() const { return GameObject::StructureVersion() != livesSeenAt_; }

void TweenService::Update(float scaledDt, float unscaledDt) {
    ++updating_;
    const std::uint64_t structure = GameObject::StructureVersion();
    // Tweens created during this pass are in the list beyond `n` and wait for the next frame.
    const std::size_t n = active_.size();
    const std::size_t floorBefore = walkedEntries_;
    walkedEntries_ = std::max(walkedEntries_, n);
    // Most steps of a late board only move the time of look-only tweens that nothing draws (the
    // pieces on their way out, the pop-ups' flights): taken here while no object has gone since
    // every tween's lives were seen. Only a full step runs anyone else's code (a cut that ends a
    // motion, the board's speed written, tweens killed or made), so this is asked again after one,
    // and the list too is read again, where a tween made meanwhile may have moved it.
    auto timeOnlySteps = [&] { return drawsNothing && scaledDt > 0 && !LivesMayHaveChanged(); };
    bool quick = timeOnlySteps();
    const Entry* list = active_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = list[i];
        TweenRecord& r = *e.record;
        if (quick && r.timeOnlyKey == e.generation) {
            // As OnlyTimeMoves, with the scale read at this tween's turn (the board's speed tween,
            // earlier in the list, may have written it in this pass).
            const double elapsed = r.elapsed + scaledDt * r.TimeScaleNow();
            if (elapsed < r.duration) {
                r.elapsed = elapsed;
                continue;
            }
        }
        if (!StepEntry(e, scaledDt, unscaledDt)) continue;
        quick = timeOnlySteps();
        list = active_.data();
    }
    walkedEntries_ = floorBefore;
    --updating_;
    // Every tween listed was seen with its lives at this version, unless something was deleted
    // during the pass; the tweens made meanwhile were made with theirs alive.
    if (GameObject::StructureVersion() == structure) livesSeenAt_ = structure;
    FlushDead();
}

// A step of one listed tween as a whole; false when it was skipped without a step (ended, in a
// sequence or paused).
bool TweenService::StepEntry(Entry e, float scaledDt, float unscaledDt) {
    TweenRecord* r = e.Live();
    if (!r || r->nested) return false;
    if (LivesMayHaveChanged()) {
        if (r->TargetGone() || (r->hasLink && r->linkLife.expired())) {
            KillRecord(*r, false);
            return true;
        }
        if (r->kind == TweenKind::Sequence) NoteLostTargets(*r);
    }
    if (r->paused) return false;
    const float dt = (r->independent ? unscaledDt : scaledDt) * r->TimeScaleNow();
    if (OnlyTimeMoves(*r, dt)) return true;
    // A getter or setter that throws would throw again every frame: the tween ends.
    try {
        // A tween of a transform or a field that plays once quietly (the board's pieces, most
        // of every frame's tweens): its value is written without anyone else's code running.
        if (r->quiet && r->kind != TweenKind::Sequence && dt > 0) PlayOnceQuietly(*r, dt);
        else Advance(*r, dt);
    } catch (const std::exception& ex) {
        Log::Error(std::string("exception while a tween wrote its value; the tween is killed: ") + ex.what());
        KillRecord(*r, false);
    } catch (...) {
        Log::Error("exception while a tween wrote its value; the tween is killed");
        KillRecord(*r, false);
    }
    return true;
}

[[gnu::always_inline]] inline bool TweenService::ChildTargetGone(TweenRecord& child) const {
    if (!child.targetLost && GameObject::StructureVersion() != livesSeenAt_ && child.TargetGone()) child.targetLost = true;
    return child.targetLost;
}

// The pass has already taken the tweens that play once quietly (PlayOnceQuietly).
void TweenService::Advance(TweenRecord& r, float dt) {
    if (r.quiet && r.kind == TweenKind::Sequence && dt > 0) {
        // A pop-up's timeline: as below, with the timeline of a single play applied straight away.
        const double total = r.duration;
        r.elapsed = std::min(r.elapsed + dt, total);
        // As PlayOnceQuietly: the timeline's tweens start and end at its end, as a long frame
        // would play them.
        if (r.lookOnly && drawsNothing && r.elapsed < total) return;
        ApplyTweens(r, TweenEase::Evaluate(r.ease, ProgressAt(r, r.elapsed, 0)) * r.duration, true);
        FinishStep(r, total);
        return;
    }
    if (r.hasLink && r.link != LinkBehaviour::KillOnDestroy && !CheckLink(r)) return;
    if (r.started && dt <= 0) return;
    if (r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        dt = -r.delayLeft;
        r.delayLeft = 0;
        r.NoteSettings();
    }
    if (!r.started) {
        Startup(r, true);
        if (!r.alive) return;
    }
    const double prev = r.elapsed;
    const double total = r.endless() ? std::numeric_limits<double>::infinity() : r.TotalTime();
    r.elapsed = std::min(prev + dt, total);
    if (r.kind == TweenKind::Sequence) SeekSequence(r, prev, r.elapsed, true);
    else SeekTween(r, r.elapsed);
    FinishStep(r, total);
}

// What follows the new value of a step: the update and loop callbacks, and the end.
void TweenService::FinishStep(TweenRecord& r, double total) {
    if (!r.alive) return;
    if (r.hasOnUpdate) Fire(r.onUpdate, "OnUpdate");
    const int done = LoopsCompleted(r);
    // Nothing to call once per loop, or more loops than a frame should call for: skip ahead.
    if (!r.hasOnStepComplete) r.completedLoops = done;
    else if (done - r.completedLoops > kMaxLoopsPerStep) r.completedLoops = done - kMaxLoopsPerStep;
    while (r.alive && r.completedLoops < done) {
        ++r.completedLoops;
        Fire(r.onStepComplete, "OnStepComplete");
    }
    if (r.alive && !r.endless() && r.elapsed >= total) Finish(r);
}

// False when the tween must not advance this frame (killed, completed or paused by its link).
// The pass has just seen that the linked object is still there. Links that only end the tween
// with its object (most of them) are not asked: they need not walk up the hierarchy.
bool TweenService::CheckLink(TweenRecord& r) {
    const bool active = r.linkObject->activeInHierarchy();
    switch (r.link) {
    case LinkBehaviour::KillOnDestroy: return true;
    case LinkBehaviour::KillOnDisable:
        if (!active) KillRecord(r, false);
        return active;
    case LinkBehaviour::PauseOnDisable:
        if (!active) {
            r.paused = true;
            r.NotePass();
        }
        return active;
    case LinkBehaviour::PauseOnDisablePlayOnEnable: r.linkPaused = !active; return active;
    case LinkBehaviour::CompleteOnDisable:
        if (!active) {
            if (r.endless()) KillRecord(r, false);
            else CompleteRecord(r);
        }
        return active;
    }
    return true;
}

void TweenService::Startup(TweenRecord& r, bool callbacks) {
    if (r.kind != TweenKind::Sequence) r.CaptureStart();
    if (r.duration <= 0 && r.endless()) r.loops = 1; // an endless loop of length 0 would never end
    r.inverseDuration = r.duration > 0 ? 1.0 / r.duration : 0.0;
    r.started = true;
    r.NoteSettings();
    if (callbacks) Fire(r.onStart, "OnStart");
}

void TweenService::Finish(TweenRecord& r) {
    r.completing = true;
    Fire(r.onComplete, "OnComplete");
    KillRecord(r, false);
}

void TweenService::Seek(TweenRecord& r, double fromPos, double toPos, bool callbacks) {
    if (r.kind == TweenKind::Sequence) SeekSequence(r, fromPos, toPos, callbacks);
    else SeekTween(r, toPos);
}

void TweenService::SeekSequence(TweenRecord& r, double fromPos, double toPos, bool callbacks) {
    auto timelineAt = [&r](double pos, int loop) {
        return TweenEase::Evaluate(r.ease, ProgressAt(r, pos, loop)) * r.duration;
    };
    if (r.loops == 1 && !r.hasCallbackItems) { // most sequences: one play, nothing to call on the way
        if (r.alive) ApplyTweens(r, timelineAt(toPos, 0), callbacks);
        return;
    }
    const int last = LoopAt(r, toPos);
    // Every loop boundary passed in this step is played to its end first, so nothing in the
    // timeline is skipped in a long frame; past kMaxLoopsPerStep (a frame of minutes over a
    // short endless loop) only the last ones are, so one frame cannot stall the game.
    int first = LoopAt(r, fromPos);
    if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
    for (int loop = first; loop < last && r.alive; ++loop) {
        ApplyTimeline(r, (r.loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0f : r.duration, callbacks);
        if (r.loopType != LoopType::Yoyo && r.alive) {
            ApplyTimeline(r, 0, false);
            r.lastTime = -1;
        }
    }
    if (r.alive) ApplyTimeline(r, timelineAt(toPos, last), callbacks);
}

void TweenService::ApplyTimeline(TweenRecord& seq, float t, bool callbacks) {
    const float prevT = seq.lastTime;
    // Callbacks passed in this step run in timeline order, each with the tweens brought to its time.
    if (callbacks && seq.hasCallbackItems && t > prevT) {
        for (std::size_t k = 0; k < seq.items.size() && seq.alive; ++k) {
            SequenceItem& item = seq.items[k];
            if (!item.isCallback || item.start <= prevT) continue;
            if (item.start > t) break;
            ApplyTweens(seq, item.start, callbacks);
            if (seq.alive) Fire(item.callback, "sequence");
        }
    }
    if (seq.alive) ApplyTweens(seq, t, callbacks);
}

[[gnu::always_inline]] inline void TweenService::SeekChild(TweenRecord& child, SequenceItem& item, float local, bool callbacks) {
    if (!child.started) {
        Startup(child, callbacks);
        if (!child.alive) return;
    }
    child.elapsed = local;
    if (child.kind == TweenKind::Sequence) SeekSequence(child, item.lastLocal < 0 ? 0.0 : item.lastLocal, local, callbacks);
    else SeekTween(child, local);
    item.lastLocal = local;
    if (!child.alive || !callbacks) {
        item.completed = local >= item.length;
        return;
    }
    if (child.hasOnUpdate) Fire(child.onUpdate, "OnUpdate");
    if (local >= item.length && !item.completed) {
        item.completed = true;
        Fire(child.onComplete, "OnComplete");
    } else if (local < item.length) {
        item.completed = false;
    }
}

void TweenService::ApplyTweens(TweenRecord& seq, float t, bool callbacks) {
    const bool forward = t >= seq.lastTime;
    const std::size_t n = seq.items.size();
    // Forward, later entries are written last; backward (yoyo, rewinds) earlier ones are, so the
    // entry that owns a value at time t is always the one that writes it last.
    for (std::size_t k = 0; k < n && seq.alive; ++k) {
        SequenceItem& item = seq.items[forward ? k : n - 1 - k];
        if (item.isCallback) continue;
        // Going forward, an entry ahead of t was never reached or stands at its start since the
        // timeline last went back before it; so do all the later ones, which start no sooner.
        if (forward && t < item.start) break;
        if (t < item.start && item.lastLocal < 0) continue; // not reached yet
        const float local = std::clamp(t - item.start, 0.0f, item.length);
        if (local == item.lastLocal) continue; // already there (a tween it has played to its end)
        TweenRecord* child = item.Live();
        if (!child || ChildTargetGone(*child)) continue;
        SeekChild(*child, item, local, callbacks);
    }
    seq.lastTime = t;
}

} // namespace engine
