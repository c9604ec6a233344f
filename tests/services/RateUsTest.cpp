// The review prompt in the whole game (GameFixture, RateUsTime at its default of 90 seconds).
#include "services/RateUs.h"

#include "core/RemoteData.h"
#include "platform/core/Time.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
// The missions board, which would open by itself after a minute and hold the prompt back while it
// is open, stays away: these tests time the prompt alone.
struct RateUsGame : GameFixture {
    RateUsGame() { remote().SetValue("DailyMissionUnlockTime", "600000"); }
    RateUs* Prompt() { return engine().FindFirst<RateUs>(true); }
    int Stored() { return prefs().GetInt(RateUs::rateUsKey, 0); }
};
} // namespace

TEST_F(RateUsGame, OnlyContinuousPlayOfOneRunCountsAndTheRequestIsMadeOnce) {
    Boot();
    Advance(89);
    EXPECT_EQ(review().RequestCount(), 0);
    EXPECT_EQ(Stored(), 0);

    Restart();
    Advance(89);
    EXPECT_EQ(review().RequestCount(), 0) << "the countdown starts afresh in every run";
    Advance(2);
    EXPECT_EQ(review().RequestCount(), 1);
    EXPECT_EQ(review().LaunchCount(), 1);
    EXPECT_EQ(Stored(), 1);
    Advance(200);
    EXPECT_EQ(review().RequestCount(), 1);
    EXPECT_FALSE(Prompt()->enabled());
}

TEST_F(RateUsGame, AStoredOneDisablesThePromptInItsFirstFrame) {
    prefs().SetInt(RateUs::rateUsKey, 1);
    Boot();
    Frames(2);
    EXPECT_FALSE(Prompt()->enabled());
    Advance(120);
    EXPECT_EQ(review().RequestCount(), 0);
}

TEST_F(RateUsGame, ATimeScaleOfZeroHoldsTheCount) {
    Boot();
    Advance(10);
    const double left = Prompt()->RateUsCD();
    engine::Time::SetTimeScale(0);
    Advance(200);
    EXPECT_EQ(Prompt()->RateUsCD(), left);
    EXPECT_EQ(review().RequestCount(), 0);
    engine::Time::SetTimeScale(1);
    Advance(left + 0.5);
    EXPECT_EQ(review().RequestCount(), 1);
}

TEST_F(RateUsGame, AFailedRequestLaunchesNothingAndIsNeverRetried) {
    review().SetRequestOutcome(engine::ReviewError::ServiceUnavailable);
    Boot();
    Advance(91);
    EXPECT_EQ(review().RequestCount(), 1);
    EXPECT_EQ(review().LaunchCount(), 0);
    EXPECT_EQ(Stored(), 1);

    review().SetRequestOutcome(engine::ReviewError::None);
    Restart();
    Advance(200);
    EXPECT_EQ(review().RequestCount(), 1);
    EXPECT_EQ(review().LaunchCount(), 0);
}

// The component turns itself off the frame after asking; its tasks still wait for the service.
TEST_F(RateUsGame, ASlowServiceIsWaitedForAfterThePromptHasDisabledItself) {
    review().SetCompletesImmediately(false);
    Boot();
    Advance(91);
    ASSERT_EQ(review().RequestCount(), 1);
    EXPECT_FALSE(Prompt()->enabled());
    EXPECT_EQ(review().LaunchCount(), 0);
    review().CompletePending();
    Frames(2);
    ASSERT_EQ(review().LaunchCount(), 1);
    EXPECT_EQ(review().Calls()[1].ticket, review().Calls()[0].ticket);
    review().CompletePending();
    Frames(2);
    EXPECT_EQ(review().LaunchCount(), 1);
}

TEST_F(RateUsGame, ACountdownOfDaysStillRunsAtSixtyFramesASecond) {
    // In single precision, 600000 less a 1/60 s frame rounds back to 600000: the prompt never came.
    RemoteData::RateUsTime = 600000;
    Boot();
    const double start = Prompt()->RateUsCD();
    Advance(10);
    EXPECT_NEAR(start - Prompt()->RateUsCD(), 10.0, 0.1);
}
