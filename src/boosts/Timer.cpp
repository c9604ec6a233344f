#include "boosts/Timer.h"

#include "platform/core/Time.h"

void Timer::StartTimer(float d) {
    timerValue = d;
    currentTimerAction = &Timer::CountDown;
    onTimerStart.Invoke();
}

void Timer::CancelTimer() {
    currentTimerAction = nullptr;
    onTimerCancel.Invoke();
}

void Timer::Update() {
    if (currentTimerAction) (this->*currentTimerAction)();
}

void Timer::CountDown() {
    timerValue -= static_cast<double>(engine::Time::deltaTime());
    if (timerValue < 0.0) Finish();
}

void Timer::Finish() {
    onTimerEnd.Invoke();
    currentTimerAction = nullptr;
}
