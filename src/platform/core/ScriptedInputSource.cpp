/*
 * Plays back a queue of pointer steps, each an event, a frame break or a glide. The public actions
 * only append steps; Poll delivers them in order until a break or an unfinished glide ends the
 * frame's share. Emit keeps position_ and held_ in line with what was delivered, not with what is
 * queued.
 */
#include "platform/core/ScriptedInputSource.h"

#include <algorithm>

namespace engine {

ScriptedInputSource::ScriptedInputSource(ScreenSize screen, int pointerId) : screen_(screen), pointerId_(pointerId) {}

// With atCurrent, p is ignored and Poll fills in the position at delivery, since earlier queued
// moves may still change it.
void ScriptedInputSource::Push(PointerEventType type, Vector2 p, bool atCurrent) {
    Step s;
    s.event = {type, pointerId_, p};
    s.atCurrent = atCurrent;
    queue_.push_back(s);
}

void ScriptedInputSource::Break() {
    Step s;
    s.kind = Step::Kind::FrameBreak;
    queue_.push_back(s);
}

void ScriptedInputSource::PointerDown(Vector2 p) { Push(PointerEventType::Down, p); }
void ScriptedInputSource::MoveTo(Vector2 p) { Push(PointerEventType::Move, p); }
void ScriptedInputSource::PointerUp() { Push(PointerEventType::Up, {}, true); }
void ScriptedInputSource::PointerUp(Vector2 p) { Push(PointerEventType::Up, p); }
void ScriptedInputSource::Cancel() { Push(PointerEventType::Cancel, {}, true); }

void ScriptedInputSource::Tap(Vector2 p) {
    Push(PointerEventType::Down, p);
    Break();
    Push(PointerEventType::Up, p);
    Break();
}

void ScriptedInputSource::Drag(Vector2 from, Vector2 to, float seconds) {
    Push(PointerEventType::Down, from);
    Break();
    Step glide;
    glide.kind = Step::Kind::Glide;
    glide.from = from;
    glide.to = to;
    glide.seconds = seconds;
    queue_.push_back(glide);
    // Keeps the Up out of the poll in which the glide arrives.
    Break();
    Push(PointerEventType::Up, to);
    Break();
}

void ScriptedInputSource::Emit(PointerEvent e, std::vector<PointerEvent>& out) {
    position_ = e.position;
    if (e.type == PointerEventType::Down) held_ = true;
    if (e.type == PointerEventType::Up || e.type == PointerEventType::Cancel) held_ = false;
    out.push_back(e);
}

void ScriptedInputSource::PopFront() {
    if (++next_ < queue_.size()) return;
    queue_.clear();
    next_ = 0;
}

void ScriptedInputSource::Poll(float unscaledDt, std::vector<PointerEvent>& out) {
    while (!idle()) {
        Step& s = queue_[next_];
        if (s.kind == Step::Kind::FrameBreak) {
            PopFront();
            return;
        }
        if (s.kind == Step::Kind::Event) {
            // Copied because PopFront may clear the queue and leave s dangling.
            PointerEvent e = s.event;
            if (s.atCurrent) e.position = position_;
            PopFront();
            Emit(e, out);
            continue;
        }
        // Elapsed time stays in the queued step between polls. A 0.5 second drag polled every 0.25
        // emits its midpoint, then its end; zero seconds jumps straight to the end.
        s.elapsed += unscaledDt;
        float t = s.seconds > 0 ? std::min(1.0f, s.elapsed / s.seconds) : 1.0f;
        Emit({PointerEventType::Move, pointerId_, s.from + (s.to - s.from) * t}, out);
        if (t < 1) return;
        PopFront();
    }
}

} // namespace engine
