// Double income and its offer cycle: shown every so often for a short window once unlocked and
// the game has started, running when taken, waiting again after.
#include "BoostGame.h"
#include "boosts/DoubleIncome.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {
struct DoubleIncomeTest : BoostGame {
    DoubleIncome* boost = nullptr;
    void BootUnlocked() {
        prefs().SetInt("FirstTimeDI", 1);
        Boot();
        boost = &Boost<DoubleIncome>("DoubleIncome");
    }
    bool RadialShown() { return boost->tempRadial && boost->tempRadial->gameObject().activeInHierarchy(); }
};
} // namespace

TEST_F(DoubleIncomeTest, AnUnlockedBoostIsOfferedForTenSecondsEveryFifteenAfterTheFirstTap) {
    BootUnlocked();
    EXPECT_STREQ(boost->StateName(), "waiting") << "unlocked, its row hidden until offered";
    Advance(20.0);
    EXPECT_STREQ(boost->StateName(), "waiting") << "nothing is offered before the first tap";
    StartGame();
    Advance(14.5);
    EXPECT_STREQ(boost->StateName(), "waiting");
    Advance(1.0);
    EXPECT_STREQ(boost->StateName(), "ready");
    EXPECT_TRUE(RadialShown());
    Advance(5.0);
    EXPECT_NEAR(boost->tempRadial->fillAmount(), 0.45f, 0.05f);
    Advance(5.0);
    EXPECT_STREQ(boost->StateName(), "waiting");
    EXPECT_FALSE(RadialShown());
    EXPECT_EQ(Press("Boost.DoubleIncome"), engine::PressResult::NotInteractable);
    Advance(15.5);
    EXPECT_STREQ(boost->StateName(), "ready");
}

TEST_F(DoubleIncomeTest, ATakenOfferDoublesTheIncomeAndWaitsAgainAfterTheRun) {
    BootUnlocked();
    StartGame();
    Advance(16.0);
    ASSERT_STREQ(boost->StateName(), "ready");
    boost->RewardedWatched();
    EXPECT_STREQ(boost->StateName(), "running");
    EXPECT_FALSE(RadialShown());
    EXPECT_EQ(Board().IncomeFactor, 2);
    Advance(40.0); // no window opens while it runs
    EXPECT_FALSE(boost->IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 1);
    EXPECT_STREQ(boost->StateName(), "waiting");
    Advance(6.0);
    EXPECT_STREQ(boost->StateName(), "ready") << "shown again fifteen seconds after the run ended";
}

TEST_F(DoubleIncomeTest, ARewardArrivingAfterTheWindowClosedShowsTheRunningButton) {
    BootUnlocked();
    StartGame();
    Advance(27.0); // offered at 15 s, closed at 25 s
    ASSERT_STREQ(boost->StateName(), "waiting");
    boost->RewardedWatched();
    EXPECT_STREQ(boost->StateName(), "running");
    EXPECT_TRUE(boost->image->enabled());
    EXPECT_EQ(boost->image->sprite, boost->inactiveSprite);
    EXPECT_TRUE(boost->buttonsParent->activeSelf());
}

TEST_F(DoubleIncomeTest, AMapSwitchHalvesTheMapLeftAndTheStoredTimeResumesThere) {
    prefs().SetInt("unlockedMapCountKey", 2);
    BootUnlocked();
    StartGame();
    boost->RewardedWatched();
    engine::Ref<PastaManager> first = &Board();
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    EXPECT_EQ(first->IncomeFactor, 1);
    EXPECT_TRUE(boost->IsWaiting());
    RunUntilSwitchEnds();
    EXPECT_EQ(Board().IncomeFactor, 1);
    EXPECT_TRUE(prefs().HasKey("DI0"));
    ASSERT_EQ(Press("Transition.Previous"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    EXPECT_STREQ(boost->StateName(), "running");
    EXPECT_EQ(Board().IncomeFactor, 2);
}

TEST_F(DoubleIncomeTest, UnlockingInAStartedGameStartsTheCycleWithTheRowHidden) {
    Boot();
    boost = &Boost<DoubleIncome>("DoubleIncome");
    EXPECT_STREQ(boost->StateName(), "locked");
    StartGame();
    Advance(20.0);
    EXPECT_STREQ(boost->StateName(), "locked") << "a locked boost is never offered";
    boost->UnlockRewardableParent(true);
    EXPECT_FALSE(boost->buttonsParent->activeSelf());
    EXPECT_TRUE(boost->IsWaiting());
    Advance(15.5);
    EXPECT_STREQ(boost->StateName(), "ready");
}
