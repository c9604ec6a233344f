#pragma once
// A per-frame countdown that a boost button or the pop-up controller carries to measure how long
// a reward stays on or how long to wait before an offer. It knows nothing of its users; it only
// raises its three events. It counts in the engine's own Update (scaled game time), so it keeps
// running while a map switch has stopped the game's custom updates.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Timer : public engine::Component {
public:
    engine::Event<> onTimerEnd;    // the count fell strictly below zero
    engine::Event<> onTimerCancel; // CancelTimer was called, counting or not
    engine::Event<> onTimerStart;  // a count started or restarted

    // Starts or restarts a count; a restart raises no cancel and no end.
    void StartTimer(float duration);
    // Stops the count without raising onTimerEnd; the remaining time keeps its value.
    void CancelTimer();

    // The remaining time; goes below zero by up to one frame's time at the end of a count.
    float CurrentTime() const { return static_cast<float>(timerValue); }
    bool IsCounting() const { return currentTimerAction != nullptr; }

    // Kept for callers; the timer itself never reads or sets it.
    float duration = 0.0f;

    void Update() override;

private:
    void CountDown();
    // The end event comes before the action is cleared, so a count restarted from inside
    // onTimerEnd is cleared at once; the game's users restart only from other events.
    void Finish();

    // The step run each frame; null while idle.
    void (Timer::*currentTimerAction)() = nullptr;
    // Counted in double: a long count of single-precision frame times would otherwise end
    // earlier or later depending on the frame rate.
    double timerValue = 0.0;
};
