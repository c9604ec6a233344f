#include "boosts/Timer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct TimerFixture : ::testing::Test {
    Engine engine;
    Timer* timer = nullptr;
    std::vector<std::string> events;
    void SetUp() override {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        Scene* scene = engine.scenes().LoadSceneNow(0);
        timer = &scene->CreateObject("timer").AddComponent<Timer>();
        timer->onTimerStart.Add([this] { events.push_back("start"); });
        timer->onTimerEnd.Add([this] { events.push_back("end"); });
        timer->onTimerCancel.Add([this] { events.push_back("cancel"); });
    }
    using V = std::vector<std::string>;
};

} // namespace

TEST_F(TimerFixture, EndsOnTheFirstFrameThatLeavesTheCountBelowZeroNeverAtExactlyZero) {
    timer->StartTimer(1.0f);
    for (int i = 0; i < 4; ++i) engine.Frame(0.25f); // 1.0 - 4 * 0.25 == 0 exactly
    EXPECT_EQ(timer->CurrentTime(), 0.0f);
    EXPECT_EQ(events, (V{"start"}));
    engine.Frame(0.25f);
    EXPECT_EQ(events, (V{"start", "end"}));
    EXPECT_FLOAT_EQ(timer->CurrentTime(), -0.25f); // not clamped
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(timer->CurrentTime(), -0.25f); // idle again
}

TEST_F(TimerFixture, FollowsTheTimeScale) {
    timer->StartTimer(1.0f);
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 7; ++i) engine.Frame(0.25f); // 0.875 s of game time
    EXPECT_EQ(events, (V{"start"}));
    engine.Frame(0.25f); // 1.0: exactly zero, still counting
    engine.Frame(0.25f);
    EXPECT_EQ(events, (V{"start", "end"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(TimerFixture, RestartAndCancelRules) {
    timer->StartTimer(1.0f);
    engine.Frame(0.5f);
    timer->StartTimer(2.0f); // restart: start again, no cancel, no end
    EXPECT_FLOAT_EQ(timer->CurrentTime(), 2.0f);
    engine.Frame(0.5f);
    timer->CancelTimer();
    EXPECT_FLOAT_EQ(timer->CurrentTime(), 1.5f); // keeps its value
    timer->CancelTimer();                        // idle cancel still raises
    engine.Frame(5.0f);
    EXPECT_EQ(events, (V{"start", "start", "cancel", "cancel"}));
}

TEST_F(TimerFixture, NegativeDurationEndsAtOnceAndZeroOnTheNextFrame) {
    timer->StartTimer(-1.0f);
    engine.Frame(0.01f);
    EXPECT_EQ(events, (V{"start", "end"}));
    events.clear();
    timer->StartTimer(0.0f);
    engine.Frame(0.0f); // nothing subtracted: exactly zero
    EXPECT_EQ(events, (V{"start"}));
    engine.Frame(0.01f);
    EXPECT_EQ(events, (V{"start", "end"}));
}

TEST_F(TimerFixture, ACountRestartedFromInsideTheEndEventIsClearedAtOnce) {
    timer->onTimerEnd.Add([this] { timer->StartTimer(5.0f); });
    timer->StartTimer(0.1f);
    engine.Frame(0.2f);
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_FLOAT_EQ(timer->CurrentTime(), 5.0f);
}
