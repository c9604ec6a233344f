// Automatic tapping for the boost's run, and the run's length taken from the remote value.
#include "BoostGame.h"
#include "boosts/AutoClick.h"
#include "core/RemoteData.h"

#include <gtest/gtest.h>

namespace {
struct AutoClickTest : BoostGame {};
} // namespace

TEST_F(AutoClickTest, TheBoardTapsItselfWhileTheBoostRunsAndTheButtonIsReadyAfter) {
    Boot();
    StartGame();
    auto& boost = Boost<AutoClick>("AutoClick");
    const float idleSpeed = Board().GlobalSpeedFactor();
    boost.RewardedWatched();
    EXPECT_TRUE(Board().AutoClicker);
    Advance(2.0);
    EXPECT_GT(Board().GlobalSpeedFactor(), idleSpeed) << "as if the player kept tapping";
    Advance(29.0);
    EXPECT_FALSE(boost.IsRewardActive());
    EXPECT_FALSE(Board().AutoClicker);
    EXPECT_STREQ(boost.StateName(), "ready");
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 1);
}

TEST_F(AutoClickTest, ARemoteDurationChangeCountsFromTheNextRun) {
    Boot();
    StartGame();
    auto& boost = Boost<AutoClick>("AutoClick");
    boost.RewardedWatched();
    RemoteData::AutoClickerDuration = 50.0f;
    EXPECT_LE(boost.TimeLeft(), 30.0f);
    Advance(31.0);
    EXPECT_FALSE(boost.IsRewardActive());
    boost.RewardedWatched();
    EXPECT_NEAR(boost.TimeLeft(), 50.0f, 0.1f);
}

TEST_F(AutoClickTest, AMapSwitchStopsTheTappingOnTheMapLeft) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    StartGame();
    auto& boost = Boost<AutoClick>("AutoClick");
    boost.RewardedWatched();
    Advance(5.0);
    engine::Ref<PastaManager> first = &Board();
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->AutoClicker);
    EXPECT_NEAR(prefs().GetFloat("AutoClick0", -1.0f), 25.0f, 0.1f);
    RunUntilSwitchEnds();
    EXPECT_FALSE(Board().AutoClicker);
    EXPECT_STREQ(boost.StateName(), "ready");
}
