#include "boosts/Timer.h"

#include "platform/Time.h"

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
    timerValue -= engine::Time::deltaTime();
    if (timerValue < 0.0f) Finish();
}

void Timer::Finish() {
    onTimerEnd.Invoke();
    currentTimerAction = nullptr;
}
