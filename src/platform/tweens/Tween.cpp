/*
 * Carries out calls on a handle by changing the pooled record it names. Record() looks that record
 * up afresh in each call; when it answers null, setters just return the handle and queries give
 * false or zero. Setters that touch what the frame's pass reads ready-made end with NoteSettings
 * or NotePass, which work out the quiet flags and timeOnlyKey again. Killing, completing,
 * restarting and applying a From value are handed to the service.
 */
#include "platform/tweens/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/tweens/TweenService.h"

#include <cmath>

namespace engine {

Tween::Tween(TweenService* service, std::uint32_t slot, std::uint32_t generation)
    : service_(service), serviceSerial_(service->serial()), slot_(slot), generation_(generation) {}

TweenRecord* Tween::Record() const {
    // Asked before service_ is dereferenced: the service may be gone, or a later one may stand at
    // its address, which the serial tells apart.
    if (!TweenService::IsLive(service_, serviceSerial_)) return nullptr;
    return service_->Resolve(slot_, generation_);
}


Tween& Tween::SetEase(Ease ease) {
    // Unset is resolved now, with the default the service has at this moment. A sequence gets
    // Linear instead, so its timeline runs evenly while its tweens keep their own curves.
    if (TweenRecord* r = Record())
        r->ease = ease == Ease::Unset ? (r->kind == TweenKind::Sequence ? Ease::Linear : service_->defaultEase()) : ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = Record()) {
        // -3 becomes -1 and 0 becomes 1, so the record holds either -1 or a positive count of
        // plays.
        r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        r->loopType = type;
        r->NoteSettings();
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = Record(); r && !r->started) {
        // The comparison turns negative and NaN delays into 0. delayLeft is the part still to
        // wait, so it has to follow.
        r->delay = seconds > 0 ? seconds : 0;
        r->delayLeft = r->delay;
        r->NoteSettings();
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (TweenRecord* r = Record()) {
        r->independent = independentOfTimeScale;
        // NotePass is enough here: `independent` plays no part in `quiet`, which NoteSettings
        // works out.
        r->NotePass();
    }
    return *this;
}

Tween& Tween::SetLookOnly(bool lookOnly) {
    if (TweenRecord* r = Record()) {
        r->lookOnly = lookOnly;
        r->NoteSettings();
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (TweenRecord* r = Record()) {
        r->timeScale = scale > 0 ? scale : 0; // NaN too
        // Reading goes back to the record's own value before the source is let go, so scaleFrom
        // does not point at freed memory.
        r->scaleFrom = &r->timeScale;
        r->scaleSourceLife.reset();
    }
    return *this;
}

Tween& Tween::SetTimeScaleSource(std::shared_ptr<const float> source) {
    if (TweenRecord* r = Record()) {
        // get() has to come before the move below empties `source`. With a null source the last
        // value given to SetTimeScale applies again.
        r->scaleFrom = source ? source.get() : &r->timeScale;
        r->scaleSourceLife = std::move(source);
    }
    return *this;
}

Tween& Tween::SetLink(GameObject& go, LinkBehaviour behaviour) {
    if (TweenRecord* r = Record()) {
        r->linkObject = &go;
        // linkObject is a bare pointer; this token is what shows whether the object still exists.
        r->linkLife = go.LifeToken();
        r->link = behaviour;
        r->hasLink = true;
        r->NoteSettings();
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenRecord* r = Record()) r->target = target;
    return *this;
}

Tween& Tween::From(float from) {
    if (TweenRecord* r = Record()) service_->ApplyFrom(*r, &from, 1);
    return *this;
}

Tween& Tween::From(Vector2 from) {
    const float v[2] = {from.x, from.y};
    if (TweenRecord* r = Record()) service_->ApplyFrom(*r, v, 2);
    return *this;
}

Tween& Tween::From(Vector3 from) {
    const float v[3] = {from.x, from.y, from.z};
    if (TweenRecord* r = Record()) service_->ApplyFrom(*r, v, 3);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // CaptureStart adds the start to `to` and clears the flag, so a change of mind counts only
    // before the start.
    if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    if (TweenRecord* r = Record()) r->onStart = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    if (TweenRecord* r = Record()) {
        r->onUpdate = std::move(cb);
        // An empty callback clears the flag too, which can make the tween quiet again.
        r->hasOnUpdate = static_cast<bool>(r->onUpdate);
        r->NoteSettings();
    }
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    if (TweenRecord* r = Record()) {
        r->onStepComplete = std::move(cb);
        r->hasOnStepComplete = static_cast<bool>(r->onStepComplete);
        r->NoteSettings();
    }
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    if (TweenRecord* r = Record()) r->onKill = std::move(cb);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenRecord* r = Record()) {
        service_->KillRecord(*r, complete);
        service_->FlushDead();
    }
}

void Tween::Complete() {
    if (TweenRecord* r = Record()) {
        service_->CompleteRecord(*r);
        service_->FlushDead();
    }
}

void Tween::Pause() {
    if (TweenRecord* r = Record()) {
        r->paused = true;
        // A paused tween gets a timeOnlyKey of 0, which keeps the pass from moving its time alone.
        r->NotePass();
    }
}

void Tween::Play() {
    if (TweenRecord* r = Record()) {
        r->paused = false;
        r->NotePass();
    }
}

void Tween::Restart() {
    if (TweenRecord* r = Record()) service_->RestartRecord(*r);
}

bool Tween::IsActive() const { return Record() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    // The two pauses are kept apart, so Play() does not lift one that came from the link.
    return r && !r->paused && !r->linkPaused;
}

float Tween::Elapsed() const {
    const TweenRecord* r = Record();
    return r ? static_cast<float>(r->elapsed) : 0.0f;
}

float Tween::Duration() const {
    const TweenRecord* r = Record();
    return r ? r->duration : 0.0f;
}

float Tween::TimeScale() const {
    const TweenRecord* r = Record();
    return r ? r->TimeScaleNow() : 0.0f;
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = Record();
    return r ? r->completedLoops : 0;
}

} // namespace engine
