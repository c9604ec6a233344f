// The second blade comes out for the boost's run, also after a ring opens, and goes away at its end.
#include "BoostGame.h"
#include "board/Knife.h"
#include "board/SecondKnife.h"
#include "boosts/DoubleKnife.h"

#include <gtest/gtest.h>

namespace {
struct DoubleKnifeTest : BoostGame {
    bool SecondBladeOut() {
        Knife* knife = Board().ActiveKnife.Get();
        return knife && knife->SecondKnife() && knife->SecondKnife()->gameObject().activeSelf();
    }
};
} // namespace

TEST_F(DoubleKnifeTest, TheSecondBladeTurnsForTheRunAndThePastaPaysDouble) {
    Boot();
    StartGame();
    auto& boost = Boost<DoubleKnife>("DoubleKnife");
    boost.RewardedWatched();
    Advance(3.0);
    EXPECT_TRUE(SecondBladeOut());
    EXPECT_EQ(Board().IncomeFactor, 2);
    EXPECT_TRUE(Board().ActiveKnife->IsTurning());
    Advance(28.0);
    EXPECT_FALSE(boost.IsRewardActive());
    Advance(2.0);
    EXPECT_FALSE(SecondBladeOut());
    EXPECT_EQ(Board().IncomeFactor, 1);
    EXPECT_FLOAT_EQ(Board().PastaSpeedFactorForDoubleKnife, 1.0f);
    EXPECT_STREQ(boost.StateName(), "ready");
}

TEST_F(DoubleKnifeTest, ARingOpenedDuringTheRunHandsTheBladeToTheNewKnife) {
    prefs().SetInt("unlockKey0", 4); // the next cap opens the second ring
    Boot();
    StartGame();
    auto& boost = Boost<DoubleKnife>("DoubleKnife");
    boost.RewardedWatched();
    Advance(3.0);
    Knife* before = Board().ActiveKnife.Get();
    const int ring = Board().RingIndex();
    for (int i = 0; i < 6 && Board().RingIndex() == ring; ++i) Board().UnlockCap();
    ASSERT_NE(Board().RingIndex(), ring);
    ASSERT_NE(Board().ActiveKnife.Get(), before);
    EXPECT_TRUE(SecondBladeOut());
    boost.EndReward();
    Advance(2.0);
    EXPECT_FALSE(SecondBladeOut());
    EXPECT_EQ(Board().IncomeFactor, 1);
}
