/*
 * Turns each timeline-building call into an edit of the sequence's pooled record, through the
 * service for tweens and callbacks and directly for intervals; without a record a call does
 * nothing and the chain carries on.
 */
#include "platform/tweens/TweenSequence.h"

#include "platform/tweens/TweenService.h"

namespace engine {

TweenSequence& TweenSequence::Append(Tween t) {
    if (TweenRecord* r = Record()) service_->AddToSequence(*r, t, -1, false);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween t) {
    if (TweenRecord* r = Record()) service_->AddToSequence(*r, t, -1, true);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, Tween t) {
    // Negative times are raised to 0, because the service reads a negative time as the end of the
    // timeline.
    if (TweenRecord* r = Record())
        service_->AddToSequence(*r, t, atTime > 0 ? atTime : 0, false);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    TweenRecord* r = Record();
    if (r && !r->started && seconds > 0) r->duration += seconds;
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    TweenRecord* r = Record();
    if (!r || r->started || !(seconds > 0)) return *this;
    // Items all move by the same amount, so the list stays sorted by start; joinAt moves too, so a
    // later Join still lines up.
    for (SequenceItem& item : r->items) item.start += seconds;
    r->duration += seconds;
    r->joinAt += seconds;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback cb) {
    if (TweenRecord* r = Record())
        service_->AddCallbackToSequence(*r, std::move(cb), -1);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, Callback cb) {
    if (TweenRecord* r = Record())
        service_->AddCallbackToSequence(*r, std::move(cb), atTime > 0 ? atTime : 0);
    return *this;
}

} // namespace engine
