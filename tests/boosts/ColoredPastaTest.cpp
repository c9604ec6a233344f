// Golden pasta and its doubled income, alone and together with the other income boosts.
#include "BoostGame.h"
#include "boosts/ColoredPasta.h"
#include "boosts/DoubleIncome.h"
#include "boosts/DoubleKnife.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {
struct ColoredPastaTest : BoostGame {
    bool AllCapsGolden(bool golden) {
        const auto& caps = Board().CapList();
        return !caps.empty() && std::all_of(caps.begin(), caps.end(),
                                            [golden](const auto& c) { return c && c->spawnGolden == golden; });
    }
};
} // namespace

TEST_F(ColoredPastaTest, EveryCapTurnsGoldenAndPaysDoubleUntilTheRunEnds) {
    prefs().SetInt("unlockKey0", 3);
    Boot();
    StartGame();
    auto& boost = Boost<ColoredPasta>("ColoredPasta");
    boost.RewardedWatched();
    EXPECT_EQ(Board().IncomeFactor, 2);
    EXPECT_TRUE(Board().ColoredPasta);
    EXPECT_TRUE(AllCapsGolden(true));
    // A cap opened during the run takes golden pasta from the board.
    Board().UnlockCap();
    EXPECT_TRUE(AllCapsGolden(true));
    // A second grant on a running boost restarts its count only.
    boost.RewardedWatched();
    EXPECT_EQ(Board().IncomeFactor, 2);

    Advance(31.0);
    EXPECT_FALSE(boost.IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 1);
    EXPECT_FALSE(Board().ColoredPasta);
    EXPECT_TRUE(AllCapsGolden(false));
    EXPECT_STREQ(boost.StateName(), "ready");
}

TEST_F(ColoredPastaTest, TheIncomeBoostsMultiplyAndUndoInAnyOrder) {
    Boot();
    StartGame();
    std::array<RewardedBehaviours*, 3> boosts{&Boost<ColoredPasta>("ColoredPasta"),
                                              &Boost<DoubleIncome>("DoubleIncome"),
                                              &Boost<DoubleKnife>("DoubleKnife")};
    const std::array<std::array<int, 3>, 3> endOrders{{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}}};
    for (const auto& order : endOrders) {
        boosts[0]->RewardedWatched();
        EXPECT_EQ(Board().IncomeFactor, 2);
        boosts[1]->RewardedWatched();
        EXPECT_EQ(Board().IncomeFactor, 4);
        boosts[2]->RewardedWatched();
        Advance(2.0); // the knife doubles the income as its spin begins
        EXPECT_EQ(Board().IncomeFactor, 8);
        EXPECT_TRUE(Board().SecondKnifeActive);
        for (int i : order) boosts[static_cast<std::size_t>(i)]->EndReward();
        Advance(2.0); // and halves it when the blade is put away
        EXPECT_EQ(Board().IncomeFactor, 1) << order[0] << order[1] << order[2];
        EXPECT_FALSE(Board().SecondKnifeActive);
    }
}

TEST_F(ColoredPastaTest, AMapSwitchTakesTheEffectOffTheMapLeftAndBringsItBackThere) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    StartGame();
    auto& boost = Boost<ColoredPasta>("ColoredPasta");
    boost.RewardedWatched();
    engine::Ref<PastaManager> first = &Board();
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->IncomeFactor, 1);
    EXPECT_FALSE(first->ColoredPasta);
    RunUntilSwitchEnds();
    EXPECT_EQ(Board().IncomeFactor, 1) << "the next map has no boost of its own";
    EXPECT_FALSE(Board().ColoredPasta);
    EXPECT_TRUE(prefs().HasKey("Colored0"));

    ASSERT_EQ(Press("Transition.Previous"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    EXPECT_TRUE(boost.IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 2);
    EXPECT_TRUE(Board().ColoredPasta);
    EXPECT_TRUE(AllCapsGolden(true));
}

TEST_F(ColoredPastaTest, ARewardGrantedDuringAMapSwitchNeverHalvesTheNextBoard) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    StartGame();
    auto& boost = Boost<ColoredPasta>("ColoredPasta");
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    boost.RewardedWatched(); // the boost is still bound to the board being left
    RunUntilSwitchEnds();
    ASSERT_TRUE(boost.IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 1);
    Advance(31.0);
    EXPECT_FALSE(boost.IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 1) << "halved by a run that never doubled it";
    EXPECT_FALSE(Board().ColoredPasta);
}
